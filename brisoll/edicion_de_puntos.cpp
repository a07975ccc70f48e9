// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/edicion_de_puntos.h"

#include "brisoll/enlaces/enlaces.h"
#include "brisoll/nombre_de_punto.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/deffile.h"
#include "comun/points_file.h"
#include "toolkit/services.h"

#include <QFileInfo>
#include <optional>

using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

// Where a ball let go at (x, y), twips of the picture shown at `zoom`, puts its
// point: where a click there would have added one.
comun::Objetivo LugarDeBolaSoltada(float x, float y, double zoom) {
  return {QString(), PuntoXDesdeTwips(static_cast<float>(x / zoom)), PuntoYDesdeTwips(static_cast<float>(y / zoom))};
}

}  // namespace

EdicionDePuntos::EdicionDePuntos(VentanaPrincipal& ventana)
    : cajaNombre(ventana, QStringLiteral("cajaNombre")),
      botonAnadir(ventana, QStringLiteral("botonAnadir")),
      rotuloNombre(ventana, QStringLiteral("rotuloNombre")),
      botonGrabarPuntos(ventana, QStringLiteral("botonGrabarPuntos")),
      rotuloMemorizados(ventana, QStringLiteral("rotuloMemorizados")),
      cuentaPuntos(ventana, QStringLiteral("cuentaPuntos")),
      botonEliminar(ventana, QStringLiteral("botonEliminar")),
      listaPuntos(ventana, QStringLiteral("listaPuntos")),
      pistaNombre(ventana, QStringLiteral("pistaNombre")),
      avisoGrabado(ventana, QStringLiteral("avisoGrabado")),
      teclaDeshacer(ventana, QStringLiteral("Ctrl+Z")),
      teclaRehacer(ventana, QStringLiteral("Ctrl+Y")),
      teclaRehacerConMayusculas(ventana, QStringLiteral("Ctrl+Shift+Z")),
      teclaRenombrar(ventana, QStringLiteral("Shift+F2")),
      ventana_(ventana) {
  cuentaAlDia_ =
      ventana.dibujo.alCambiar.escucha([this] { cuentaPuntos.setCaption(QString::number(ventana_.dibujo.cuantos())); });
  botonGrabarPuntos.onClick = [this] { alPulsarGrabarPuntos(); };
  cajaNombre.setNamedBy(rotuloNombre);
  cajaNombre.onChange = [this] { alCambiarNombre(); };
  // Enter in the name box adds the point, as "Añadir" does.
  cajaNombre.onKeyPress = [this](int& tecla) {
    if (tecla != 13) return;
    tecla = 0;
    alPulsarAnadir();
  };
  for (tk::Shortcut* tecla : {&teclaDeshacer, &teclaRehacer, &teclaRehacerConMayusculas}) tecla->setOverTextBoxes();
  teclaDeshacer.onActivated = [this] { alPulsarDeshacer(); };
  teclaRehacer.onActivated = [this] { alPulsarRehacer(); };
  teclaRehacerConMayusculas.onActivated = [this] { alPulsarRehacer(); };
  relojPista.onTimer = [this] {
    relojPista.setEnabled(false);
    pistaNombre.hide();
  };
  botonAnadir.onClick = [this] { alPulsarAnadir(); };
  listaPuntos.onClick = [this] { alPulsarListaPuntos(); };
  teclaRenombrar.onActivated = [this] { alPulsarRenombrar(); };
  listaPuntos.onItemEdited = [this](int indice, const QString& escrito) { alRenombrarPunto(indice, escrito); };
  botonEliminar.onClick = [this] { alPulsarEliminar(); };
  relojAvisoGrabado.onTimer = [this] {
    relojAvisoGrabado.setEnabled(false);
    avisoGrabado.hide();
    ventana_.practica.lineaRepaso.show();
  };
  pistaNombre.setCaption(Texto::tr("Escribe primero el nombre y después pulsa en su lugar"));
  pistaNombre.setBackColor(QColor(255, 255, 192));
  pistaNombre.setForeColor(Qt::black);
  pistaNombre.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  pistaNombre.setBorder(true);
  pistaNombre.hide();
  avisoGrabado.hide();
}

void EdicionDePuntos::colocaPistaNombre(double izquierda) {
  pistaNombre.setGeometry(izquierda, cajaNombre.top(), 5400, cajaNombre.height());
}

void EdicionDePuntos::colocaAvisoGrabado(double izquierda, double arriba, double derecha, double alto) {
  avisoGrabado.setGeometry(izquierda, arriba, derecha - izquierda, alto);
  avisoGrabado.hide();
}

void EdicionDePuntos::colocaMarcaLugarEn(float x, float y) {
  tk::Mark& marca = ventana_.marcaLugar;
  marca.move(ventana_.imagen.left() + x - marca.width() / 2, ventana_.imagen.top() + y - marca.height() / 2);
}

void EdicionDePuntos::alPulsarImagen(float x, float y) {
  VentanaPrincipal& v = ventana_;
  v.restauraColores();
  v.cartel.setCaption(QString());
  listaPuntos.setListIndex(-1);
  // Kept in twips of the picture as it is, whatever the zoom.
  v.vista.anotaClic(x, y);
  v.redibujaZonas();
  if (!cajaNombre.text().isEmpty() && v.vista.mandosEdicionVisibles) {
    colocaMarcaLugarEn(x, y);
    v.marcaLugar.show();
  } else if (v.vista.mandosEdicionVisibles && cajaNombre.visible()) {
    muestraPistaNombre();
  }
}

void EdicionDePuntos::alSoltarEnImagen(tk::Control& origen, float x, float y) {
  VentanaPrincipal& v = ventana_;
  if (&origen != &v.marcadores) return;
  const int arrastrado = v.marcadores.draggedMark();
  if (arrastrado >= 0 && arrastrado < v.dibujo.cuantos()) {
    if (v.examen.enCurso()) return;
    // The point goes where the pointer let go, as a new one would from a click there.
    lugarAlAnadir.erase(v.dibujo.punto(arrastrado).id);
    const comun::Objetivo lugar = LugarDeBolaSoltada(x, y, v.vista.zoom);
    v.dibujo.mueve(arrastrado, lugar.x, lugar.y);
    return;
  }
  if (arrastrado != v.marcaLugar.index()) return;
  colocaMarcaLugarEn(x, y);
  v.vista.anotaClic(x, y);
}

void EdicionDePuntos::muestraPistaNombre() {
  pistaNombre.show();
  // Restarting the timer gives every click its full few seconds.
  relojPista.setEnabled(false);
  relojPista.setEnabled(true);
}

void EdicionDePuntos::alCambiarNombre() {
  // The points file has no escape for a double quote; an apostrophe reads back. The
  // replacement changes the text again, and that nested change does the rest.
  if (cajaNombre.replaceEvery(QLatin1Char('"'), QLatin1Char('\''))) return;
  VentanaPrincipal& v = ventana_;
  const QString texto = cajaNombre.text();
  if (texto.isEmpty()) v.marcaLugar.hide();
  v.cartel.setCaption(texto.startsWith(QLatin1Char('*')) ? RotuloDeEnlace(texto, ComoSeMuestra::AlTeclear) : texto);
  for (int i = 0; i < v.dibujo.cuantos(); ++i) {
    if (!comun::mismoTermino(v.dibujo.punto(i).nombre, texto)) continue;
    listaPuntos.setListIndex(i);
    if (v.vista.mandosEdicionVisibles && cajaNombre.visible()) cajaNombre.setFocus();
  }
}

void EdicionDePuntos::alPulsarAnadir() {
  VentanaPrincipal& v = ventana_;
  if (cajaNombre.text().isEmpty()) {
    tk::MsgBox(Texto::tr("Es necesario escribir el nombre del punto primero."), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  if (!v.marcaLugar.visible()) {
    tk::MsgBox(Texto::tr("Es necesario marcar un punto en el gráfico primero."), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  // Before the mark is used up: going back to write the name keeps it.
  const std::optional<QString> nombreQueCabe = NombreQueCabeEnArchivo(cajaNombre.text());
  if (!nombreQueCabe) {
    cajaNombre.setFocus();
    return;
  }
  if (*nombreQueCabe != cajaNombre.text()) cajaNombre.setText(*nombreQueCabe);
  v.marcaLugar.hide();
  if (v.dibujo.busca(cajaNombre.text()) >= 0) {
    tk::MsgBox(Texto::tr("El nombre indicado para el nuevo punto ya existe"), tk::Buttons::Ok, tk::Icon::Critical,
               QStringLiteral("Brisoll"));
    cajaNombre.setText(QString());
    cajaNombre.setFocus();
    return;
  }
  if (v.dibujo.lleno()) {
    tk::MsgBox(Texto::tr("Se ha alcanzado el número máximo de puntos\rSólo están permitidos un máximo de 50 puntos."),
               tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return;
  }
  const QString nombre = cajaNombre.text();
  const int n = v.dibujo.anade({nombre, PuntoXDesdeTwips(v.vista.clicX), PuntoYDesdeTwips(v.vista.clicY)});
  listaPuntos.addItem(nombre);
  lugarAlAnadir[v.dibujo.punto(n).id] = QPointF(v.marcaLugar.left(), v.marcaLugar.top());
  v.redibujaMarcas();
  cajaNombre.setText(QString());
  cajaNombre.setFocus();
  v.restauraColores();
  listaPuntos.setListIndex(-1);
}

void EdicionDePuntos::alPulsarListaPuntos() {
  VentanaPrincipal& v = ventana_;
  const int i = listaPuntos.listIndex();
  if (i < 0) return;
  v.cartel.setCaption(v.dibujo.punto(i).nombre);
  v.restauraColores();
  v.marcadores[i].setPicture(v.bolaRoja);
  v.marcadores[i].setSelected(true);
  v.redibujaZonas();
}

void EdicionDePuntos::alPulsarEliminar() {
  VentanaPrincipal& v = ventana_;
  const int s = listaPuntos.listIndex();
  if (v.dibujo.cuantos() == 0 || s < 0) return;
  const int m = v.dibujo.cuantos() - 1;
  v.dibujo.elimina(s);
  for (int i = s; i < m; ++i) listaPuntos.setList(i, v.dibujo.punto(i).nombre);
  v.restauraColores();
  cajaNombre.setText(QString());
  v.marcadores[m].setPicture(v.bolaAmarilla);
  v.cartel.setCaption(QString());
  listaPuntos.removeItem(m);
}

void EdicionDePuntos::alPulsarDeshacer() {
  // A test asks the points it drew: they stay as they are until it ends.
  if (ventana_.examen.enCurso() || !ventana_.dibujo.deshace()) return;
  muestraPuntosEditados();
}

void EdicionDePuntos::alPulsarRehacer() {
  if (ventana_.examen.enCurso() || !ventana_.dibujo.rehace()) return;
  muestraPuntosEditados();
}

void EdicionDePuntos::alPulsarRenombrar() {
  // A test asks the names it drew: they stay as they are until it ends.
  const int i = listaPuntos.listIndex();
  if (ventana_.examen.enCurso() || i < 0 || i >= ventana_.dibujo.cuantos()) return;
  listaPuntos.setFocus();
  listaPuntos.editItem(i);
}

void EdicionDePuntos::alRenombrarPunto(int indice, const QString& escrito) {
  comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso() || indice < 0 || indice >= dibujo.cuantos()) return;
  // The points file has no escape for a double quote, as in the name box.
  QString nombre = escrito;
  nombre.replace(QLatin1Char('"'), QLatin1Char('\''));
  if (!nombre.trimmed().isEmpty()) {
    const std::optional<QString> nombreQueCabe = NombreQueCabeEnArchivo(nombre);
    if (!nombreQueCabe) {
      listaPuntos.setList(indice, dibujo.punto(indice).nombre);
      return;
    }
    nombre = *nombreQueCabe;
  }
  const int mismo = dibujo.busca(nombre);
  if (nombre.trimmed().isEmpty() || (mismo >= 0 && mismo != indice)) {
    listaPuntos.setList(indice, dibujo.punto(indice).nombre);
    if (!nombre.trimmed().isEmpty())
      tk::MsgBox(Texto::tr("Ya hay otro punto con el nombre «%1».").arg(nombre), tk::Buttons::Ok, tk::Icon::Exclamation,
                 QStringLiteral("Brisoll"));
    return;
  }
  dibujo.renombra(indice, nombre);
  muestraPuntosEditados();
  listaPuntos.setListIndex(indice);
}

void EdicionDePuntos::muestraPuntosEditados() {
  ventana_.marcaLugar.hide();
  ventana_.cartel.setCaption(QString());
  ventana_.muestraPuntos();
}

void EdicionDePuntos::alPulsarGrabarPuntos() {
  comun::Lamina& dibujo = ventana_.dibujo;
  // Written as they are, such names would lose letters, and two of them could become one.
  if (const QStringList perdidos = NombresQueNoSeLeerian(dibujo.nombres());
      !dibujo.imagenActual.isEmpty() && !perdidos.isEmpty()) {
    tk::MsgBox(Texto::tr("No se han grabado los puntos: el archivo de puntos no puede guardar estos nombres tal "
                         "como están: %1.\rCámbielos (Mayús+F2 en la lista) y vuelva a grabar.")
                   .arg(ListaDeNombres(perdidos)),
               tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return;
  }
  if (!dibujo.graba()) {
    tk::MsgBox(Texto::tr("No se ha podido escribir el archivo en el disco"), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  // With no picture nothing was written, so there is nothing to confirm.
  if (dibujo.imagenActual.isEmpty()) return;
  const QString archivo = dibujo.archivoDePuntos();
  if (dibujo.cuantos() == 0)
    confirmaGrabado(Texto::tr("Sin puntos: borrado «%1»"), archivo);
  else
    confirmaGrabado(Texto::tr("Puntos grabados en «%1»"), archivo);
}

void EdicionDePuntos::confirmaGrabado(const QString& texto, const QString& archivo) {
  // The name alone: a long folder would push it out of sight; the tooltip has it whole.
  avisoGrabado.setCaption(texto.arg(QFileInfo(archivo).fileName()));
  avisoGrabado.setToolTip(QFileInfo(archivo).absoluteFilePath());
  avisoGrabado.show();
  // Both take the one place under the viewport.
  ventana_.practica.lineaRepaso.hide();
  relojAvisoGrabado.setEnabled(false);
  relojAvisoGrabado.setEnabled(true);
}

}  // namespace brisoll
