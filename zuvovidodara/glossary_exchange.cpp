// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/glossary_exchange.h"

#include "comun/bounded_read.h"
#include "comun/deffile.h"
#include "paginaweb/glossary_page.h"
#include "toolkit/services.h"
#include "zuvovidodara/texto.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace zuvovidodara {

using intercambio::Formato;

// The labels are the user's language; the patterns and the filters' order, which
// says what each choice writes, are the same in every language.
// A glossary saved under a name without extension is a definitions file too: "*."
// lists such names beside the .def files.
QString filtroAbrirGlosario() {
  return Texto::tr("Archivos de definiciones (*.def)") + QStringLiteral("|*.def;*.|") +
         Texto::tr("Todos los glosarios (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)") +
         QStringLiteral("|*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt|") + Texto::tr("Vocabulario KVTML (*.kvtml)") +
         QStringLiteral("|*.kvtml|") + Texto::tr("Texto CSV UTF-8 (*.csv)") + QStringLiteral("|*.csv|") +
         Texto::tr("Texto separado por tabuladores (*.tsv;*.tab)") + QStringLiteral("|*.tsv;*.tab|") +
         Texto::tr("Texto de tarjetas (*.txt)") + QStringLiteral("|*.txt|") + Texto::tr("Todos los archivos (*)") +
         QStringLiteral("|*|");
}

QString filtroGrabarGlosario() {
  return Texto::tr("Archivos de definiciones (*.def)") + QStringLiteral("|*.def|") +
         Texto::tr("Vocabulario KVTML (*.kvtml)") + QStringLiteral("|*.kvtml|") + Texto::tr("Texto CSV UTF-8 (*.csv)") +
         QStringLiteral("|*.csv|") + Texto::tr("Texto separado por tabuladores, para tarjetas (*.txt)") +
         QStringLiteral("|*.txt|") + Texto::tr("Página web para los alumnos (*.html)") + QStringLiteral("|*.html|") +
         Texto::tr("Todos los archivos (*)") + QStringLiteral("|*|");
}

namespace {

// Larger than any glossary of a thousand entries can reasonably be.
constexpr qint64 TamanoMaximo = qint64{64} * 1024 * 1024;
// A term is drawn in the list and compared at every keystroke in the term box;
// one of megabytes would freeze the window each time. The points file's names
// have the same bound; a definition is shown only when its term is chosen.
constexpr qsizetype LargoMaximoTermino = 32767;
constexpr qsizetype LargoMaximoDefinicion = 1000000;

void avisa(const QString& texto) {
  tk::MsgBox(texto, tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Zuvovidodara"));
}

// At most `largo` characters, never half of one written as a surrogate pair.
QString enteros(const QString& texto, qsizetype largo) {
  if (texto.size() <= largo) return texto;
  return texto.left(texto[largo - 1].isHighSurrogate() ? largo - 1 : largo);
}

// A letter inside a sentence in its own direction: an Arabic or Hebrew one cannot
// turn its neighbours round.
QString aislado(const QString& texto) { return QChar(0x2068) + texto + QChar(0x2069); }

// At most this many letters are named; a whole alphabet would fill the screen.
constexpr qsizetype LetrasNombradas = 40;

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
  const QFileInfo info(nombre);
  if (info.suffix().compare(QLatin1String("def"), Qt::CaseInsensitive) == 0)
    return nombre.left(nombre.size() - info.suffix().size()) + QStringLiteral("kvtml");
  return nombre + QStringLiteral(".kvtml");
}

// The whole sentence for one and for several, each its own text to translate.
QString segunCuantas(qsizetype cuantas, const QString& una, const QString& varias) {
  return cuantas == 1 ? una : varias.arg(cuantas);
}

}  // namespace

bool esArchivoCorriente(const QString& nombre) {
  const QFileInfo info(nombre);
  if (info.isFile()) return true;
  // A device or a pipe would be read for ever, or block the window until written to.
  avisa(info.isDir()
            ? Texto::tr("«%1» es una carpeta, no un glosario.").arg(info.fileName())
            : Texto::tr("«%1» no es un archivo corriente (es un dispositivo, una tubería o un conector).").arg(nombre));
  return false;
}

Formato formatoAlAbrir(int filtro, const QString& nombre) {
  // An extension that only another program's format uses says what the file is:
  // read as definitions, XML or UTF-8 would fill the list with markup or garbled letters.
  const Formato porExtension = intercambio::formatoDeArchivo(nombre);
  if (porExtension != Formato::Definiciones && porExtension != Formato::TextoDeFichas) return porExtension;
  switch (filtro) {
    case 0:
      return Formato::Definiciones;
    case 2:
      return Formato::Kvtml;
    case 3:
      return Formato::Csv;
    case 4:
      return Formato::Tabulado;
    case 5:
      return Formato::TextoDeFichas;
    default:
      return porExtension;
  }
}

Formato formatoAlGrabar(int filtro, QString& nombre) {
  // A name the user ends in another program's extension is a file for that
  // program: .DEF records under it would open nowhere, here included.
  const Formato porExtension = intercambio::formatoDeArchivo(nombre);
  if (porExtension != Formato::Definiciones && porExtension != Formato::TextoDeFichas) return porExtension;
  static const Formato PorFiltro[] = {Formato::Definiciones, Formato::Kvtml, Formato::Csv, Formato::TextoDeFichas};
  if (filtro == 0) return Formato::Definiciones;
  if (filtro < 0 || filtro >= int(std::size(PorFiltro))) return intercambio::formatoDeArchivo(nombre);
  const Formato formato = PorFiltro[filtro];
  if (QFileInfo(nombre).suffix().isEmpty()) nombre += QLatin1Char('.') + intercambio::extensionDe(formato);
  return formato;
}

GlosarioAdaptado adaptaAlGlosario(const intercambio::GlosarioLeido& leido) {
  GlosarioAdaptado adaptado;
  int recortadas = 0;
  const qsizetype caben = std::min<qsizetype>(leido.entradas.size(), Glosario::MaximoDeArchivo);
  for (qsizetype i = 0; i < caben; ++i) {
    const QString& termino = leido.entradas[i].termino;
    const QString& definicion = leido.entradas[i].definicion;
    recortadas += termino.size() > LargoMaximoTermino || definicion.size() > LargoMaximoDefinicion ? 1 : 0;
    adaptado.entradas.append({enteros(termino, LargoMaximoTermino), enteros(definicion, LargoMaximoDefinicion)});
  }

  QStringList avisos;
  if (leido.entradas.size() > caben)
    avisos << segunCuantas(leido.entradas.size() - caben,
                           Texto::tr("El glosario admite %1 entradas: la siguiente no se ha abierto."),
                           //: %1 the entries left out, %2 the most a glossary holds
                           Texto::tr("El glosario admite %2 entradas: las %1 siguientes no se han abierto."))
                  .arg(Glosario::MaximoDeArchivo);
  if (leido.sinTermino > 0)
    avisos << segunCuantas(leido.sinTermino, Texto::tr("Una entrada sin término no se ha abierto."),
                           Texto::tr("%1 entradas sin término no se han abierto."));
  if (leido.conDatosDeMas > 0)
    avisos << segunCuantas(
        leido.conDatosDeMas,
        Texto::tr("Una entrada traía más columnas o idiomas: solo se han abierto los dos primeros."),
        Texto::tr("%1 entradas traían más columnas o idiomas: solo se han abierto los dos primeros."));
  if (recortadas > 0)
    avisos << segunCuantas(recortadas, Texto::tr("Una entrada tenía un texto demasiado largo: se ha recortado."),
                           Texto::tr("%1 entradas tenían un texto demasiado largo: se ha recortado."));
  adaptado.aviso = avisos.join(QLatin1Char('\n'));
  return adaptado;
}

void VentanaGlosario::abreGlosarioComo(const QString& nombre, Formato formato) {
  if (formato == Formato::Definiciones) {
    abreDefiniciones(nombre);
    return;
  }
  if (!QFileInfo::exists(nombre)) return;
  if (!esArchivoCorriente(nombre)) return;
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
  glosario.sinGrabar = false;
  listaTerminos.setItems(glosario.terminosPorFila());
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
  cajaTermino.setFocus();
  if (!adaptado.aviso.isEmpty()) avisa(adaptado.aviso);
}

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
  if (eleccion != ComoKvtml) return false;
  // The dialog asked before replacing the name typed, not this one.
  if (QFileInfo::exists(kvtml) &&
      tk::MsgBox(Texto::tr("«%1» ya existe. ¿Reemplazarlo?").arg(aislado(QFileInfo(kvtml).fileName())),
                 tk::Buttons::OkCancel, tk::Icon::None, Texto::tr("Atención")) != tk::ResultOk)
    return false;
  nombre = kvtml;
  formato = Formato::Kvtml;
  return true;
}

void VentanaGlosario::exportaPaginaWeb(const QString& nombre) {
  QString destino = nombre;
  if (QFileInfo(destino).suffix().isEmpty()) destino += QStringLiteral(".html");
  QList<paginaweb::EntradaDePagina> entradas;
  for (const Entrada& e : glosario.entradas()) entradas.append({e.termino, e.definicion});
  const QString titulo =
      ultimoArchivo_.isEmpty() ? Texto::tr("Glosario") : QFileInfo(ultimoArchivo_).completeBaseName();
  const QString error = paginaweb::exportaPaginaDeGlosario(titulo, entradas, destino);
  if (!error.isEmpty()) avisa(error);
}

}  // namespace zuvovidodara
