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

QString ajusta(const QString& texto, bool& cambiado, bool& conComillas) {
  bool cambio = false;
  QString ajustado = intercambio::ajustaAWindows1252(texto, cambio);
  cambiado = cambiado || cambio;
  conComillas = conComillas || ajustado.contains(QLatin1Char('"'));
  return ajustado.replace(QLatin1Char('"'), QLatin1Char('\''));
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
  static const Formato PorFiltro[] = {Formato::Definiciones, Formato::Kvtml, Formato::Csv, Formato::TextoDeFichas};
  if (filtro == 0) return Formato::Definiciones;
  if (filtro < 0 || filtro >= int(std::size(PorFiltro))) return intercambio::formatoDeArchivo(nombre);
  const Formato formato = PorFiltro[filtro];
  if (QFileInfo(nombre).suffix().isEmpty()) nombre += QLatin1Char('.') + intercambio::extensionDe(formato);
  return formato;
}

GlosarioAdaptado adaptaAlGlosario(const intercambio::GlosarioLeido& leido) {
  GlosarioAdaptado adaptado;
  int conCambios = 0;
  int conComillas = 0;
  int recortadas = 0;
  const qsizetype caben = std::min<qsizetype>(leido.entradas.size(), Glosario::MaximoDeArchivo);
  for (qsizetype i = 0; i < caben; ++i) {
    bool cambiado = false;
    bool comillas = false;
    const QString& terminoLeido = leido.entradas[i].termino;
    const QString& definicionLeida = leido.entradas[i].definicion;
    recortadas += terminoLeido.size() > LargoMaximoTermino || definicionLeida.size() > LargoMaximoDefinicion ? 1 : 0;
    const QString termino = ajusta(terminoLeido.left(LargoMaximoTermino), cambiado, comillas);
    const QString definicion = ajusta(definicionLeida.left(LargoMaximoDefinicion), cambiado, comillas);
    conCambios += cambiado ? 1 : 0;
    conComillas += comillas ? 1 : 0;
    adaptado.entradas.append({termino, definicion});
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
  if (conCambios > 0)
    avisos << segunCuantas(conCambios,
                           Texto::tr("Una entrada tenía letras que un archivo .DEF no admite: se han cambiado por la "
                                     "letra básica o por \"?\"."),
                           Texto::tr("%1 entradas tenían letras que un archivo .DEF no admite: se han cambiado por la "
                                     "letra básica o por \"?\"."));
  if (recortadas > 0)
    avisos << segunCuantas(recortadas, Texto::tr("Una entrada tenía un texto demasiado largo: se ha recortado."),
                           Texto::tr("%1 entradas tenían un texto demasiado largo: se ha recortado."));
  if (conComillas > 0)
    avisos << segunCuantas(conComillas, Texto::tr("Una entrada tenía comillas dobles: se han cambiado por apóstrofos."),
                           Texto::tr("%1 entradas tenían comillas dobles: se han cambiado por apóstrofos."));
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
