// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"

#include <QSettings>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

const QString ClaveModo = QStringLiteral("ModoTest");
constexpr ModoTest Modos[] = {ModoTest::ConMarcas, ModoTest::MapaMudo, ModoTest::EscribirNombre};
// The modes' names are stored in Spanish in every language; their captions are the user's.
constexpr const char* RotulosModo[] = {QT_TRANSLATE_NOOP("brisoll", "Con marcas"),
                                       QT_TRANSLATE_NOOP("brisoll", "Mapa mudo"),
                                       QT_TRANSLATE_NOOP("brisoll", "Escribir nombre")};
constexpr int TeclaEnter = 13;
const QColor AzulAcierto(0x00, 0x30, 0xc0);
const QColor RojoFallo(0xc0, 0x00, 0x00);

}  // namespace

void VentanaPrincipal::conectaModos() {
  // Under the sharing buttons, in the column's last free rows; the tolerance on a
  // row of its own, as no caption fits beside the options.
  marcoModo.setGeometry(45, 10365, 2070, 1005);
  const double filas[] = {30, 255, 480};
  for (int i = 0; i < 3; ++i) {
    opcionesModo[i].setGeometry(75, filas[i], 1900, 225);
    opcionesModo[i].setCaption(Texto::tr(RotulosModo[i]));
  }
  opcionesModo[0].setToolTip(Texto::tr("Se pulsa la marca del punto nombrado."));
  opcionesModo[1].setToolTip(Texto::tr("Sin marcas: se pulsa en la imagen el lugar nombrado."));
  opcionesModo[2].setToolTip(Texto::tr("Se muestra un punto y se escribe su nombre."));
  rotuloTolerancia.setGeometry(105, 735, 1000, 225);
  rotuloTolerancia.setCaption(Texto::tr("Tolerancia"));
  cajaTolerancia.setGeometry(1140, 705, 600, 255);
  const QString ayuda = Texto::tr(
      "Píxeles de la imagen a los que un clic del Mapa mudo aún cuenta como acierto, si no cae "
      "más cerca de otro punto.");
  rotuloTolerancia.setToolTip(ayuda);
  cajaTolerancia.setToolTip(ayuda);

  const ModoTest guardado = ModoDesdeNombre(preferencias().value(ClaveModo).toString());
  for (int i = 0; i < 3; ++i) {
    opcionesModo[i].setValue(Modos[i] == guardado);
    opcionesModo[i].onClick = [this, i] { alElegirModo(Modos[i]); };
  }
  cajaTolerancia.onChange = [this] { alCambiarTolerancia(); };
  muestraTolerancia();

  cajaRespuesta.setGeometry(75, 8175, 1935, 315);
  cajaRespuesta.setToolTip(Texto::tr("Escribe el nombre del punto señalado y pulsa Intro."));
  cajaRespuesta.onKeyPress = [this](int& tecla) { alTeclearRespuesta(tecla); };
  cajaRespuesta.hide();
  rotuloSolucion.setGeometry(75, 8550, 1935, 375);
  rotuloSolucion.setAlignment(tk::Alignment::Center);
  rotuloSolucion.setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
  rotuloSolucion.setBackColor(QColor(0xff, 0xf4, 0xc0));
  rotuloSolucion.setBorder(true);
  rotuloSolucion.hide();
  lineaFallo.setColor(RojoFallo);
  lineaFallo.hide();
}

ModoTest VentanaPrincipal::modoElegido() const {
  for (int i = 0; i < 3; ++i)
    if (opcionesModo[i].value()) return Modos[i];
  return ModoTest::ConMarcas;
}

void VentanaPrincipal::alElegirModo(ModoTest modo) { preferencias().setValue(ClaveModo, NombreDeModo(modo)); }

double VentanaPrincipal::tolerancia() const {
  return dibujo.imagenActual.isEmpty() ? ToleranciaPorDefecto : toleranciaDe(dibujo.imagenActual);
}

void VentanaPrincipal::muestraTolerancia() { cajaTolerancia.setText(QString::number(static_cast<int>(tolerancia()))); }

// Only a whole number of pixels is kept; while the teacher types anything else the
// last good value stays in force.
void VentanaPrincipal::alCambiarTolerancia() {
  bool numero = false;
  const int valor = cajaTolerancia.text().trimmed().toInt(&numero);
  if (!numero || valor <= 0 || valor > ToleranciaMaxima || dibujo.imagenActual.isEmpty()) return;
  if (valor == static_cast<int>(tolerancia())) return;
  preferencias().setValue(claveTolerancia(dibujo.imagenActual), valor);
}

std::unique_ptr<FormaDePreguntar> VentanaPrincipal::formaPara(ModoTest modo) const {
  switch (modo) {
    case ModoTest::MapaMudo: {
      std::vector<Lugar> lugares;
      lugares.reserve(static_cast<size_t>(dibujo.cuantos()));
      for (int i = 0; i < dibujo.cuantos(); ++i)
        lugares.push_back({dibujo.puntos[i].x, static_cast<double>(dibujo.puntos[i].y), dibujo.puntos[i].esEnlace()});
      return std::make_unique<PreguntaMapaMudo>(std::move(lugares), tolerancia());
    }
    case ModoTest::EscribirNombre:
      return std::make_unique<PreguntaEscribirNombre>();
    case ModoTest::ConMarcas:
      break;
  }
  return std::make_unique<PreguntaConMarcas>();
}

void VentanaPrincipal::muestraMarcadoresDelModo() {
  const ModoTest modo = examen.modo();
  if (modo == ModoTest::ConMarcas) return;
  const bool escribe = modo == ModoTest::EscribirNombre;
  for (int i = 0; i < dibujo.cuantos(); ++i) {
    const bool preguntado = escribe && !examen.terminado() && i == examen.preguntaActual();
    // A blank map shows only the last answer's ball, until the next answer.
    const bool respondido = !escribe && examen.puntoRespondido == i;
    if (preguntado) marcadores[i].setPicture(bolaAmarilla);
    marcadores[i].setVisible(preguntado || respondido);
  }
  cajaRespuesta.setVisible(escribe);
  cajaRespuesta.setEnabled(escribe && !examen.terminado());
  if (escribe && !examen.terminado()) cajaRespuesta.setFocus();
}

void VentanaPrincipal::borraSenalesDelModo() {
  lineaFallo.hide();
  rotuloSolucion.hide();
  examen.puntoRespondido = -1;
}

void VentanaPrincipal::alPulsarImagenEnMapa(double xTwips, double yTwips) {
  if (examen.terminado()) return;
  restauraColores();
  borraSenalesDelModo();
  const int q = examen.preguntaActual();
  const QString preguntado = examen.nombrePreguntado();
  Respuesta respuesta;
  respuesta.x = PixelesDeImagen(xTwips, vista.zoom);
  respuesta.y = PixelesDeImagen(yTwips, vista.zoom);
  const auto& mapa = static_cast<const PreguntaMapaMudo&>(examen.forma());
  const double distancia = mapa.distancia(q, respuesta.x, respuesta.y);
  const int cercano = mapa.masCercano(respuesta.x, respuesta.y);
  const bool correcta = examen.responde(respuesta);
  examen.puntoRespondido = q;
  marcadores[q].setPicture(correcta ? bolaAzul : bolaRoja);
  if (!correcta) {
    senalaFallo(q);
    examen.clicMapaX = respuesta.x;
    examen.clicMapaY = respuesta.y;
    colocaLineaFallo();
    lineaFallo.show();
  }
  anotaRespuesta(preguntado, cercano < 0 ? QString() : dibujo.puntos[cercano].nombre, correcta, distancia);
}

void VentanaPrincipal::colocaLineaFallo() {
  if (examen.puntoRespondido < 0) return;
  const Punto& p = dibujo.puntos[examen.puntoRespondido];
  const double escala = tk::TwipsPerPixel * vista.zoom;
  lineaFallo.setEnds(imagen.left() + examen.clicMapaX * escala, imagen.top() + examen.clicMapaY * escala,
                     imagen.left() + p.x * escala, imagen.top() + p.y * escala);
}

void VentanaPrincipal::alTeclearRespuesta(int& tecla) {
  if (tecla != TeclaEnter) return;
  tecla = 0;
  const QString escrito = cajaRespuesta.text().trimmed();
  if (escrito.isEmpty() || !examen.enCurso() || examen.terminado()) return;
  const int q = examen.preguntaActual();
  const QString preguntado = examen.nombrePreguntado();
  Respuesta respuesta;
  respuesta.escrito = escrito;
  const bool correcta = examen.responde(respuesta);
  rotuloSolucion.setCaption(dibujo.puntos[q].nombre);
  rotuloSolucion.setForeColor(correcta ? AzulAcierto : RojoFallo);
  rotuloSolucion.setToolTip(correcta ? Texto::tr("Acierto") : Texto::tr("Así se escribe"));
  rotuloSolucion.show();
  cajaRespuesta.setText(QString());
  anotaRespuesta(preguntado, escrito, correcta);
}

}  // namespace brisoll
