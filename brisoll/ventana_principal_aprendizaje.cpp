// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/ventana_principal.h"

#include "aprendizaje/eleccion_de_alumno.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {
// Roughly the width of one letter of the label's font, to size it to the name.
constexpr double TwipsPorLetra = 105;
constexpr double AltoRotulo = 285;
constexpr double LadoMarcador = 300;
}  // namespace

void VentanaPrincipal::conectaAprendizaje() {
  rotuloFallado.hide();
  // It may lie over another marker, which must still take the next answer.
  rotuloFallado.setClickThrough(true);
  rotuloFallado.setBorder(true);
  rotuloFallado.setAlignment(tk::Alignment::Center);
  rotuloFallado.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  rotuloFallado.setBackColor(QColor(0xff, 0xf4, 0xc0));
  rotuloFallado.setForeColor(QColor(0xa0, 0x00, 0x00));
  seguimiento.onPreguntar = [this](const QStringList& nombres, bool enOrden) { preguntaSolo(nombres, enOrden); };
  seguimiento.resultados.onPintaFallos = [this] { return pintaFallos(); };
  teclaProgreso.onActivated = [this] { seguimiento.muestraProgreso(dibujo.imagenActual); };
  conectaLineaRepaso();
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, seguimiento);
}

// Under the zoom controls, at the picture's left edge: a strip no other control
// uses, in view in editing and in a test alike.
void VentanaPrincipal::colocaEleccionDeAlumno() {
  const double debajo = zoom.botonReducir.top() + zoom.botonReducir.height() + 60;
  rotuloAlumno.setGeometry(visor.left(), debajo + 45, 1350, 255);
  rotuloAlumno.setCaption(aprendizaje::PreguntaAlumno());
  cajaAlumno.setGeometry(visor.left() + 1380, debajo, 2700, 330);
}

// A test of some of the points only, under the same rules: the others are marked
// as asked before the first question is drawn.
void VentanaPrincipal::preguntaSolo(const QStringList& nombres, bool enOrden) {
  // A test starts with its panel in view, as "TEST" and "Reiniciar Test" are.
  if (!vista.mandosVisibles(examen.enCurso())) alPulsarMandos();
  entraEnModoTest(examen.modo());
  examen.preguntaSolo(nombres, enOrden);
  siguientePregunta();
}

// The name rides beside the red ball until the next answer; it stays inside the
// picture's box, so the banner above the picture is never covered.
void VentanaPrincipal::senalaFallo(int punto) {
  examen.puntoFallado = punto;
  rotuloFallado.setCaption(dibujo.punto(punto).nombre);
  rotuloFallado.setWidth(
      std::min(visor.width(), 240 + TwipsPorLetra * static_cast<double>(dibujo.punto(punto).nombre.size())));
  rotuloFallado.setHeight(AltoRotulo);
  colocaRotuloFallado();
  rotuloFallado.show();
}

void VentanaPrincipal::colocaRotuloFallado() {
  const tk::Mark& bola = marcadores[examen.puntoFallado];
  double left = bola.left() + LadoMarcador + 30;
  if (left + rotuloFallado.width() > visor.width()) left = bola.left() - 30 - rotuloFallado.width();
  const double top = bola.top() + (LadoMarcador - AltoRotulo) / 2;
  rotuloFallado.move(std::clamp(left, 0.0, std::max(0.0, visor.width() - rotuloFallado.width())),
                     std::clamp(top, 0.0, std::max(0.0, visor.height() - AltoRotulo)));
}

QImage VentanaPrincipal::pintaFallos() const {
  if (dibujo.imagenActual.isEmpty() || QFileInfo(dibujo.imagenActual).absoluteFilePath() != seguimiento.ruta())
    return {};
  // The file itself, at its own size: the view may be zoomed or still decoding.
  QImageReader lector(dibujo.imagenActual);
  lector.setAutoTransform(false);
  QImage lienzo = lector.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (lienzo.isNull()) return {};
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::Antialiasing);
  // Seen on a small picture and on a large one shrunk to fit the window.
  const double radio = std::max(6.0, std::min(lienzo.width(), lienzo.height()) / 70.0);
  const QColor rojo(0xc0, 0x00, 0x00);
  const QColor naranja(0xff, 0x8c, 0x00);
  QFont fuente = p.font();
  fuente.setPixelSize(static_cast<int>(radio * 1.8));
  fuente.setBold(true);
  p.setFont(fuente);
  const auto rotula = [&](QPointF lugar, const QString& nombre, const QColor& color) {
    QRectF caja = p.fontMetrics().boundingRect(nombre).toRectF().adjusted(-3, -1, 3, 1);
    caja.moveTopLeft(lugar + QPointF(radio + 4, -caja.height() / 2));
    if (caja.right() > lienzo.width()) caja.moveRight(lugar.x() - radio - 4);
    p.setPen(QPen(color, 1));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(caja);
    p.drawText(caja, Qt::AlignCenter, nombre);
  };
  for (const Fallo& f : examen.fallos) {
    if (f.punto < 0 || f.punto >= dibujo.cuantos()) continue;
    const comun::Objetivo& asked = dibujo.punto(f.punto);
    const QPointF lugar(asked.x, asked.y);
    if (f.conClic) {
      const QPointF clic(f.x, f.y);
      p.setPen(QPen(rojo, std::max(2.0, radio / 3)));
      p.drawLine(clic, lugar);
      p.drawLine(clic + QPointF(-radio / 2, -radio / 2), clic + QPointF(radio / 2, radio / 2));
      p.drawLine(clic + QPointF(-radio / 2, radio / 2), clic + QPointF(radio / 2, -radio / 2));
    }
    if (f.pulsado >= 0 && f.pulsado < dibujo.cuantos() && f.pulsado != f.punto) {
      const comun::Objetivo& pulsado = dibujo.punto(f.pulsado);
      const QPointF donde(pulsado.x, pulsado.y);
      p.setPen(QPen(naranja, std::max(2.0, radio / 3)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(donde, radio * 1.4, radio * 1.4);
      p.setPen(QPen(naranja, std::max(1.5, radio / 4), Qt::DashLine));
      p.drawLine(donde, lugar);
      rotula(donde, pulsado.nombre, QColor(0x80, 0x40, 0x00));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(rojo);
    p.drawEllipse(lugar, radio, radio);
    rotula(lugar, asked.nombre, rojo);
  }
  return lienzo;
}

}  // namespace brisoll
