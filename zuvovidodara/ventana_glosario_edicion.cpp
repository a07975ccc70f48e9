// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "comun/deffile.h"
#include "toolkit/services.h"
#include "zuvovidodara/modelo/glossary_exchange.h"
#include "zuvovidodara/texto.h"

#include <QDir>
#include <QFileInfo>

using namespace zuvovidodara::modelo;

namespace zuvovidodara {

namespace {

constexpr int Enter = 13;
constexpr int Comillas = '"';
constexpr int Apostrofo = '\'';

QString sinEspaciosAlPrincipio(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
  return texto.mid(i);
}

// Replaces a pasted or dropped double quote in the box, keeping the caret in place.
bool quitaComillas(tk::TextInput& caja) { return caja.replaceEvery(QLatin1Char('"'), QLatin1Char('\'')); }

}  // namespace

void VentanaGlosario::vaciaGlosario() {
  glosario.vacia();
  glosario.sinGrabar = false;
  listaTerminos.clear();
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
}

void VentanaGlosario::alEnfocarLista() {
  // The list comes first in the tab order; the user starts by typing a term.
  if (!focoInicialDado) {
    focoInicialDado = true;
    cajaTermino.setFocus();
  }
}

void VentanaGlosario::alCambiarTermino() {
  // The replacement sets the text again, and that nested change searches.
  if (quitaComillas(cajaTermino)) return;
  const int fila = glosario.buscaInicio(cajaTermino.text());
  if (fila >= 0) {
    listaTerminos.setListIndex(fila);
    return;
  }
  listaTerminos.setListIndex(-1);
  cajaDefinicion.setText(QString());
}

void VentanaGlosario::alPulsarLista() { muestraFila(listaTerminos.listIndex()); }

void VentanaGlosario::muestraFila(int fila) {
  glosario.selecciona(fila);
  const int i = glosario.entradaDeFila(glosario.seleccion());
  if (i >= 0) muestraDefinicion(glosario.entradas()[i].definicion);
}

void VentanaGlosario::alTeclearTermino(int& codigo) {
  if (codigo == Comillas) {
    codigo = Apostrofo;
    return;
  }
  if (codigo != Enter) return;
  if (!comun::mismoTermino(cajaTermino.text(), glosario.terminoSeleccionado())) {
    listaTerminos.setListIndex(-1);
    cajaDefinicion.setText(QString());
    cajaDefinicion.setFocus();
  } else {
    tk::MsgBox(Texto::tr("YA EXISTE ESTE TÉRMINO"));
  }
}

// Only what the user types or pastes: a definition on show, or a question of the
// quiz, is shown as the glossary holds it.
void VentanaGlosario::alCambiarDefinicion() {
  if (!mostrandoDefinicion_) quitaComillas(cajaDefinicion);
}

void VentanaGlosario::muestraDefinicion(const QString& definicion) {
  mostrandoDefinicion_ = true;
  cajaDefinicion.setText(definicion);
  mostrandoDefinicion_ = false;
}

void VentanaGlosario::alTeclearDefinicion(int& codigo) {
  if (codigo == Comillas) {
    codigo = Apostrofo;
    return;
  }
  if (codigo != Enter) return;
  // Enter ends the definition; it leaves no line break behind.
  codigo = 0;
  // The box shows the quiz's questions in the quiz layout, where nothing is added.
  if (!cajaDefinicion.readOnly()) anadeEntrada();
}

void VentanaGlosario::alPulsarAnadir() { anadeEntrada(); }

void VentanaGlosario::anadeEntrada() {
  if (glosario.lleno() || glosario.seleccion() != -1 || sinEspaciosAlPrincipio(cajaTermino.text()).isEmpty()) return;
  const int fila = glosario.anade({cajaTermino.text(), cajaDefinicion.text()});
  listaTerminos.insertItem(fila, glosario.entradas().last().termino);
  cajaTermino.setText(QString());
  cajaTermino.setFocus();
}

void VentanaGlosario::alPulsarBorrar() {
  const int fila = glosario.seleccion();
  if (fila == -1) return;
  glosario.borra(fila);
  cajaDefinicion.setText(QString());
  listaTerminos.removeItem(fila);
}

void VentanaGlosario::alPulsarNuevo() {
  vaciaGlosario();
  cajaTermino.setFocus();
}

void VentanaGlosario::alPulsarAbrir() {
  int filtro = 0;
  const auto nombre = tk::services().openFileDialog(
      {filtroAbrirGlosario(), archivoDeDialogoAbrir(), Texto::tr("Abrir Archivo"), &filtro});
  if (nombre) abreGlosarioComo(*nombre, formatoAlAbrir(filtro, *nombre));
}

void VentanaGlosario::abreGlosario(const QString& nombre) {
  abreGlosarioComo(nombre, intercambio::formatoDeArchivo(nombre));
}

void VentanaGlosario::abreDefiniciones(const QString& nombre) {
  // A folder is refused quietly, as ever; a device or a pipe is told.
  if (!QFileInfo::exists(nombre) || (!QFileInfo(nombre).isDir() && !esArchivoCorriente(nombre))) return;
  // The glossary on show is given up only for a file that can be read.
  const Glosario::Lectura lectura = glosario.lee(nombre);
  if (lectura == Glosario::Lectura::SinAbrir) return;
  ultimoArchivo_ = nombre;
  recientes.anota(nombre);
  listaTerminos.setItems(glosario.terminosPorFila());
  if (lectura == Glosario::Lectura::Parcial) return;
  cajaDefinicion.setText(QString());
  cajaTermino.setText(QString());
  cajaTermino.setFocus();
}

void VentanaGlosario::alPulsarGrabar() {
  int filtro = 0;
  auto nombre = tk::services().saveFileDialog(
      {filtroGrabarGlosario(), carpetaDeDialogos(), Texto::tr("Grabar en Archivo"), &filtro});
  if (!nombre) return;
  if (filtro == FiltroPaginaWeb ||
      (filtro > FiltroPaginaWeb && nombre->endsWith(QLatin1String(".html"), Qt::CaseInsensitive))) {
    exportaPaginaWeb(*nombre);
    return;
  }
  intercambio::Formato formato = formatoAlGrabar(filtro, *nombre);
  bool conLetrasParecidas = false;
  if (formato == intercambio::Formato::Definiciones && !decideLetrasDeDef(*nombre, formato, conLetrasParecidas)) return;
  ultimoArchivo_ = *nombre;
  // Nothing else guards the glossary ("Salir" asks nothing), so a save that did
  // not happen must be told, or the user leaves believing it done.
  if (glosario.graba(*nombre, formato, conLetrasParecidas)) {
    recientes.anota(*nombre);
    confirmaGrabado(*nombre);
  } else {
    tk::MsgBox(Texto::tr("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
  }
}

void VentanaGlosario::confirmaGrabado(const QString& archivo) {
  // The name alone fits the corner; the tooltip has it whole.
  avisoGrabado.setCaption(Texto::tr("Grabado «%1»").arg(QFileInfo(archivo).fileName()));
  avisoGrabado.setToolTip(QFileInfo(archivo).absoluteFilePath());
  avisoGrabado.show();
  // Both take the one corner.
  lineaRepaso.hide();
  relojAvisoGrabado.setEnabled(false);
  relojAvisoGrabado.setEnabled(true);
}

void VentanaGlosario::alPulsarSalir() { tk::services().endProgram(); }

// The dialogs open where the user last opened or saved a glossary.
QString VentanaGlosario::carpetaDeDialogos() const {
  return ultimoArchivo_.isEmpty() ? QString() : QFileInfo(ultimoArchivo_).absolutePath();
}

// A name saved without extension is hidden by the first filter; chosen, it is seen.
QString VentanaGlosario::archivoDeDialogoAbrir() const {
  const QString archivo = ultimoArchivo_.isEmpty() ? recientes.ultimo() : ultimoArchivo_;
  if (archivo.isEmpty() || !QFileInfo(archivo).isFile()) return carpetaDeDialogos();
  return QFileInfo(archivo).absoluteFilePath();
}

void VentanaGlosario::alPulsarRecientes() {
  const QStringList archivos = recientes.lista();
  if (archivos.isEmpty()) {
    tk::MsgBox(Texto::tr("Todavía no se ha abierto ni grabado ningún glosario."), tk::Buttons::Ok, tk::Icon::None,
               Texto::tr("Glosarios recientes"));
    return;
  }
  QStringList botones;
  for (const QString& archivo : archivos)
    botones << QStringLiteral("%1  (%2)")
                   .arg(QFileInfo(archivo).fileName(), QDir::toNativeSeparators(QFileInfo(archivo).absolutePath()));
  botones << Texto::tr("Cancelar");
  const int elegido =
      tk::services().choose({Texto::tr("¿Qué glosario quieres abrir?"), Texto::tr("Glosarios recientes"), botones});
  if (elegido >= 0 && elegido < archivos.size()) abreGlosario(archivos[elegido]);
}

void VentanaGlosario::restauraGlosario(const QList<Entrada>& entradas, const QString& archivo) {
  vaciaGlosario();
  ultimoArchivo_ = archivo;
  glosario.pon(entradas);
  listaTerminos.setItems(glosario.terminosPorFila());
  glosario.sinGrabar = true;
  cajaTermino.setFocus();
}

}  // namespace zuvovidodara
