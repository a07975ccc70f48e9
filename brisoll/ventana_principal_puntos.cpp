// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/enlaces/enlaces.h"
#include "brisoll/nombre_de_punto.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "comun/deffile.h"
#include "toolkit/services.h"

#include <optional>

using namespace brisoll::examen;
using namespace brisoll::enlaces;
using namespace brisoll::puntos;

namespace brisoll {

// Outside a test a left click starts a new point. It clears the selection and caption and records
// the click for alPulsarAnadir. The place mark appears only once a name is typed; before that the
// click brings up the name hint instead. During a test the click goes to the current form of
// questioning.
void VentanaPrincipal::alPulsarImagen(int boton, int mayusculas, float x, float y) {
  if (alPulsarImagenConHerramienta(boton, mayusculas, x, y)) return;
  // A tool that takes the click ends the handling first; after that, the right button only
  // withdraws the place mark.
  if (boton == tk::RightButton) {
    marcaLugar.hide();
    return;
  }
  if (!examen.enCurso()) {
    restauraColores();
    cartel.setCaption(QString());
    listaPuntos.setListIndex(-1);
    // Kept in twips of the picture as it is, whatever the zoom.
    vista.anotaClic(x, y);
    redibujaZonas();
    if (!cajaNombre.text().isEmpty() && vista.mandosEdicionVisibles) {
      // Centres the place mark on the click. For example, with the picture's left at -500, x =
      // 1000 and a mark 240 wide, its left becomes -500 + 1000 - 120 = 380.
      marcaLugar.move(imagen.left() + x - marcaLugar.width() / 2, imagen.top() + y - marcaLugar.height() / 2);
      marcaLugar.show();
    } else if (vista.mandosEdicionVisibles && cajaNombre.visible()) {
      muestraPistaNombre();
    }
  } else {
    formaEnVentana_->alPulsarImagen(boton, x, y);
  }
}

// Only drops from the markers count. An index below cuantos() is a point's ball, and any other
// index is acted on only when it is the place mark.
void VentanaPrincipal::alSoltarEnImagen(tk::Control& origen, float x, float y) {
  if (&origen != &marcadores) return;
  const int arrastrado = marcadores.draggedMark();
  if (arrastrado >= 0 && arrastrado < dibujo.cuantos()) {
    alSoltarMarcador(arrastrado, x, y);
    return;
  }
  if (arrastrado != marcaLugar.index()) return;
  // The click is recorded again so that "Añadir" uses the spot where the mark was dropped, not
  // where it was first clicked.
  marcaLugar.move(imagen.left() + x - marcaLugar.width() / 2, imagen.top() + y - marcaLugar.height() / 2);
  vista.anotaClic(x, y);
}

void VentanaPrincipal::alSoltarMarcador(int indice, float x, float y) {
  if (examen.enCurso()) return;
  // The point goes where the pointer let go, as a new one would from a click there.
  lugarAlAnadir_.erase(dibujo.punto(indice).id);
  // x and y are divided by the zoom before conversion. For example, x = 2000 at zoom 2 becomes
  // 1000 twips of the picture at its real size.
  dibujo.mueve(indice, PuntoXDesdeTwips(static_cast<float>(x / vista.zoom)),
               PuntoYDesdeTwips(static_cast<float>(y / vista.zoom)));
}

void VentanaPrincipal::muestraPistaNombre() {
  pistaNombre.show();
  // Restarting the timer gives every click its full few seconds.
  relojPista.setEnabled(false);
  relojPista.setEnabled(true);
}

void VentanaPrincipal::alTeclearEnNombre(int& tecla) {
  if (tecla != 13) return;
  // Zeroing the key consumes the carriage return (13), which then acts as the "Añadir" button.
  tecla = 0;
  alPulsarAnadir();
}

void VentanaPrincipal::alCambiarNombre() {
  // The points file has no escape for a double quote; an apostrophe reads back. The
  // replacement changes the text again, and that nested change does the rest.
  if (cajaNombre.replaceEvery(QLatin1Char('"'), QLatin1Char('\''))) return;
  const QString texto = cajaNombre.text();
  // An empty name withdraws the mark, because "Añadir" needs both a name and a mark.
  if (texto.isEmpty()) marcaLugar.hide();
  cartel.setCaption(texto.startsWith(QLatin1Char('*')) ? RotuloDeEnlace(texto, ComoSeMuestra::AlTeclear) : texto);
  // Every point with the same term is selected in turn, so with several matches the last one stays
  // selected.
  for (int i = 0; i < dibujo.cuantos(); ++i) {
    if (!comun::mismoTermino(dibujo.punto(i).nombre, texto)) continue;
    listaPuntos.setListIndex(i);
    if (vista.mandosEdicionVisibles && cajaNombre.visible()) cajaNombre.setFocus();
  }
}

void VentanaPrincipal::alPulsarAnadir() {
  if (cajaNombre.text().isEmpty()) {
    tk::MsgBox(Texto::tr("Es necesario escribir el nombre del punto primero."), tk::Buttons::Ok, tk::Icon::Exclamation,
               Texto::tr("Error"));
    return;
  }
  if (!marcaLugar.visible()) {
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
  // The mark is used up here. After a duplicate name or a full drawing, the place has to be
  // clicked again.
  marcaLugar.hide();
  if (dibujo.busca(cajaNombre.text()) >= 0) {
    tk::MsgBox(Texto::tr("El nombre indicado para el nuevo punto ya existe"), tk::Buttons::Ok, tk::Icon::Critical,
               QStringLiteral("Brisoll"));
    cajaNombre.setText(QString());
    cajaNombre.setFocus();
    return;
  }
  if (dibujo.lleno()) {
    tk::MsgBox(Texto::tr("Se ha alcanzado el número máximo de puntos\rSólo están permitidos un máximo de 50 puntos."),
               tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Brisoll"));
    return;
  }
  const QString nombre = cajaNombre.text();
  // The point takes the place recorded by vista.anotaClic, not the mark's screen position.
  const int n = dibujo.anade({nombre, PuntoXDesdeTwips(vista.clicX), PuntoYDesdeTwips(vista.clicY)});
  listaPuntos.addItem(nombre);
  // The mark's screen place is kept under the new point's id; moving or placing that marker erases
  // the entry.
  lugarAlAnadir_[dibujo.punto(n).id] = QPointF(marcaLugar.left(), marcaLugar.top());
  redibujaMarcas();
  cajaNombre.setText(QString());
  cajaNombre.setFocus();
  restauraColores();
  listaPuntos.setListIndex(-1);
}

void VentanaPrincipal::alPulsarListaPuntos() {
  const int i = listaPuntos.listIndex();
  if (i < 0) return;
  cartel.setCaption(dibujo.punto(i).nombre);
  restauraColores();
  // All markers first get back their normal colour, so only the chosen one is red.
  marcadores[i].setPicture(bolaRoja);
  marcadores[i].setSelected(true);
  redibujaZonas();
}

void VentanaPrincipal::alPulsarEliminar() {
  const int s = listaPuntos.listIndex();
  if (dibujo.cuantos() == 0 || s < 0) return;
  // m is the old last index. For example, with 5 points and s = 1, rows 1 to 3 take the shifted
  // names of old points 2 to 4, and row 4 and the yellow-reset marker 4 are the freed slot.
  const int m = dibujo.cuantos() - 1;
  dibujo.elimina(s);
  for (int i = s; i < m; ++i) listaPuntos.setList(i, dibujo.punto(i).nombre);
  restauraColores();
  cajaNombre.setText(QString());
  marcadores[m].setPicture(bolaAmarilla);
  cartel.setCaption(QString());
  listaPuntos.removeItem(m);
}

void VentanaPrincipal::alPulsarDeshacer() {
  // A test asks the points it drew: they stay as they are until it ends.
  if (examen.enCurso() || !dibujo.deshace()) return;
  muestraPuntosEditados();
}

void VentanaPrincipal::alPulsarRehacer() {
  if (examen.enCurso() || !dibujo.rehace()) return;
  muestraPuntosEditados();
}

void VentanaPrincipal::conectaRenombrar() {
  teclaRenombrar.onActivated = [this] { alPulsarRenombrar(); };
  listaPuntos.onItemEdited = [this](int indice, const QString& escrito) { alRenombrarPunto(indice, escrito); };
}

void VentanaPrincipal::alPulsarRenombrar() {
  // A test asks the names it drew: they stay as they are until it ends.
  const int i = listaPuntos.listIndex();
  if (examen.enCurso() || i < 0 || i >= dibujo.cuantos()) return;
  listaPuntos.setFocus();
  listaPuntos.editItem(i);
}

void VentanaPrincipal::alRenombrarPunto(int indice, const QString& escrito) {
  if (examen.enCurso() || indice < 0 || indice >= dibujo.cuantos()) return;
  // The points file has no escape for a double quote, as in the name box.
  QString nombre = escrito;
  nombre.replace(QLatin1Char('"'), QLatin1Char('\''));
  // A blank name skips the length check and is rejected below.
  if (!nombre.trimmed().isEmpty()) {
    const std::optional<QString> nombreQueCabe = NombreQueCabeEnArchivo(nombre);
    if (!nombreQueCabe) {
      // A name that cannot fit puts the old one back in the list row.
      listaPuntos.setList(indice, dibujo.punto(indice).nombre);
      return;
    }
    nombre = *nombreQueCabe;
  }
  const int mismo = dibujo.busca(nombre);
  // The point's own index counts as free, so keeping the same name is accepted. A blank name is
  // undone without a message.
  if (nombre.trimmed().isEmpty() || (mismo >= 0 && mismo != indice)) {
    listaPuntos.setList(indice, dibujo.punto(indice).nombre);
    if (!nombre.trimmed().isEmpty())
      tk::MsgBox(Texto::tr("Ya hay otro punto con el nombre «%1».").arg(nombre), tk::Buttons::Ok, tk::Icon::Exclamation,
                 QStringLiteral("Brisoll"));
    return;
  }
  dibujo.renombra(indice, nombre);
  muestraPuntosEditados();
  // Reselects the renamed row after muestraPuntos has redrawn the list.
  listaPuntos.setListIndex(indice);
}

void VentanaPrincipal::muestraPuntosEditados() {
  marcaLugar.hide();
  cartel.setCaption(QString());
  muestraPuntos();
}

}  // namespace brisoll
