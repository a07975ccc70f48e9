// SPDX-License-Identifier: GPL-3.0-or-later
#include "comun/bounded_read.h"
#include "paginaweb/glossary_page.h"
#include "toolkit/services.h"
#include "zuvovidodara/modelo/glossary_exchange.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QFileInfo>
#include <QStringList>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

using intercambio::Formato;

namespace {

// Larger than any glossary of a thousand entries can reasonably be.
constexpr qint64 TamanoMaximo = qint64{64} * 1024 * 1024;

// Every refusal or failure in this file reaches the user through this one exclamation box, titled
// with the program's name.
void avisa(const QString& texto) {
  tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Zuvovidodara"));
}

// A letter inside a sentence in its own direction: an Arabic or Hebrew one cannot
// turn its neighbours round.
QString aislado(const QString& texto) { return QChar(0x2068) + texto + QChar(0x2069); }

// At most this many letters are named; a whole alphabet would fill the screen.
constexpr qsizetype LetrasNombradas = 40;

// With conParecidas each letter is paired with the .DEF letter ajustaADef gives it and the pairs
// are joined by commas; without it the letters are joined by spaces. Each letter is isolated, and
// past 40 letters only the first 40 are named, followed by "…", so 45 letters show 40 and an
// ellipsis.
QString listaDeLetras(const QStringList& letras, bool conParecidas) {
  QStringList partes;
  for (qsizetype i = 0; i < std::min(letras.size(), LetrasNombradas); ++i) {
    const QString& letra = letras[i];
    partes << (conParecidas ? aislado(letra) + QStringLiteral(" → ") + aislado(intercambio::ajustaADef(letra))
                            : aislado(letra));
  }
  if (letras.size() > LetrasNombradas) partes << QStringLiteral("…");
  return partes.join(conParecidas ? QStringLiteral(", ") : QStringLiteral(" "));
}

// The same name for a KVTML file: its .def extension changed, or .kvtml added.
QString nombreKvtml(const QString& nombre) {
  // For example, "notas.DEF" matches case-insensitively and becomes "notas." + "kvtml" =
  // "notas.kvtml", while "notas.txt" becomes "notas.txt.kvtml".
  const QFileInfo info(nombre);
  if (info.suffix().compare(QLatin1String("def"), Qt::CaseInsensitive) == 0)
    return nombre.left(nombre.size() - info.suffix().size()) + QStringLiteral("kvtml");
  return nombre + QStringLiteral(".kvtml");
}

}  // namespace

bool esArchivoCorriente(const QString& nombre) {
  const QFileInfo info(nombre);
  // A folder's message names only its file name; anything else names the path as given.
  if (info.isFile()) return true;
  // A device or a pipe would be read for ever, or block the window until written to.
  avisa(info.isDir()
            ? Texto::tr("«%1» es una carpeta, no un glosario.").arg(info.fileName())
            : Texto::tr("«%1» no es un archivo corriente (es un dispositivo, una tubería o un conector).").arg(nombre));
  return false;
}

// The glossary on show, the last file name and the recent list change only after the file has been
// read, parsed and adapted, so any failure above leaves everything as it was. Definitions files
// take their own path instead.
void VentanaGlosario::abreGlosarioComo(const QString& nombre, Formato formato) {
  if (formato == Formato::Definiciones) {
    abreDefiniciones(nombre);
    return;
  }
  // A name that does not exist is ignored without a message.
  if (!QFileInfo::exists(nombre)) return;
  if (!esArchivoCorriente(nombre)) return;
  // The read stops at 64 MiB, so a huge file is refused before any parsing.
  const comun::LecturaAcotada archivo = comun::leeArchivoAcotado(nombre, TamanoMaximo);
  if (archivo.resultado == comun::LecturaAcotada::DemasiadoGrande) {
    avisa(Texto::tr("El archivo es demasiado grande para ser un glosario."));
    return;
  }
  if (!archivo.leida()) {
    avisa(Texto::tr("No se ha podido abrir el archivo: %1").arg(archivo.error));
    return;
  }
  const intercambio::GlosarioLeido leido = intercambio::leeGlosario(archivo.datos, formato);
  if (!leido.error.isEmpty()) {
    avisa(Texto::tr("No se ha abierto el glosario.") + QLatin1Char('\n') + leido.error);
    return;
  }
  const GlosarioAdaptado adaptado = adaptaAlGlosario(leido);
  ultimoArchivo_ = nombre;
  recientes.anota(nombre);
  glosario.pon(adaptado.entradas);
  // A glossary just opened counts as saved, whatever the adaptation changed.
  glosario.sinGrabar = false;
  listaTerminos.setItems(glosario.terminosPorFila());
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
  cajaTermino.setFocus();
  // The adaptation's notice comes after the new glossary is on screen.
  if (!adaptado.aviso.isEmpty()) avisa(adaptado.aviso);
}

// Returns true without asking when every term and definition fits a .DEF file. Otherwise, nombre
// and formato are changed in place for the KVTML choice, and conLetrasParecidas is set for the
// nearest-letters one.
bool VentanaGlosario::decideLetrasDeDef(QString& nombre, Formato& formato, bool& conLetrasParecidas) {
  QStringList textos;
  for (const Entrada& entrada : glosario.entradas()) textos << entrada.termino << entrada.definicion;
  const QStringList fuera = intercambio::caracteresFueraDeDef(textos);
  if (fuera.isEmpty()) return true;
  const QString kvtml = nombreKvtml(nombre);
  const QString pregunta =
      Texto::tr(
          "Un archivo .DEF no admite estas letras del glosario: %1\n\n"
          "¿Grabarlo como vocabulario KVTML («%2»), que las guarda todas? Como .DEF, se cambiarían por las "
          "más parecidas: %3")
          .arg(listaDeLetras(fuera, false), aislado(QFileInfo(kvtml).fileName()), listaDeLetras(fuera, true));
  enum { ComoKvtml, ConLetrasParecidas, Cancelar };
  const int eleccion = tk::services().choose(
      {pregunta,
       Texto::tr("Grabar como .DEF"),
       {Texto::tr("Grabar como KVTML"), Texto::tr("Grabar como .DEF con letras parecidas"), Texto::tr("Cancelar")}});
  if (eleccion == ConLetrasParecidas) {
    conLetrasParecidas = true;
    return true;
  }
  // Cancelar, or any other result of the choice, saves nothing.
  if (eleccion != ComoKvtml) return false;
  // The dialog asked before replacing the name typed, not this one.
  if (QFileInfo::exists(kvtml) &&
      tk::MsgBox(Texto::tr("«%1» ya existe. ¿Reemplazarlo?").arg(aislado(QFileInfo(kvtml).fileName())),
                 tk::Buttons::OkCancel, tk::Icon::None, Texto::tr("Atención")) != tk::ResultOk)
    return false;
  // The caller saves and records this KVTML name, not the one typed in the dialog.
  nombre = kvtml;
  formato = Formato::Kvtml;
  return true;
}

void VentanaGlosario::exportaPaginaWeb(const QString& nombre) {
  QString destino = nombre;
  // An extension is added only when there is none: "hoja" becomes "hoja.html", but "hoja.htm" is
  // kept.
  if (QFileInfo(destino).suffix().isEmpty()) destino += QStringLiteral(".html");
  QList<paginaweb::EntradaDePagina> entradas;
  // The page takes the entries in the glossary's stored order, not the list's row order, and
  // leaves the last file name and the unsaved flag untouched.
  for (const Entrada& e : glosario.entradas()) entradas.append({e.termino, e.definicion});
  const QString titulo =
      ultimoArchivo_.isEmpty() ? Texto::tr("Glosario") : QFileInfo(ultimoArchivo_).completeBaseName();
  const QString error = paginaweb::exportaPaginaDeGlosario(titulo, entradas, destino);
  if (!error.isEmpty()) avisa(error);
}

}  // namespace zuvovidodara
