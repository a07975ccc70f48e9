// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/practica_del_alumno.h"

#include "aprendizaje/eleccion_de_alumno.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

using namespace brisoll::examen;

namespace brisoll {

namespace {
// Roughly the width of one letter of the label's font, to size it to the name.
constexpr double TwipsPorLetra = 105;
constexpr double AltoRotulo = 285;
constexpr double LadoMarcador = 300;

bool MismoArchivo(const QString& uno, const QString& otro) {
  return QFileInfo(uno).absoluteFilePath() == QFileInfo(otro).absoluteFilePath();
}
}  // namespace

PracticaDelAlumno::PracticaDelAlumno(VentanaPrincipal& ventana)
    : rotuloFallado(ventana.visor, QStringLiteral("rotuloFallado")),
      teclaProgreso(ventana, QStringLiteral("F2")),
      lineaRepaso(ventana, QStringLiteral("lineaRepaso")),
      rotuloAlumno(ventana, QStringLiteral("rotuloAlumno")),
      cajaAlumno(ventana, QStringLiteral("cajaAlumno")),
      ventana_(ventana) {}

void PracticaDelAlumno::conecta() {
  VentanaPrincipal& v = ventana_;
  rotuloFallado.hide();
  // It may lie over another marker, which must still take the next answer.
  rotuloFallado.setClickThrough(true);
  rotuloFallado.setBorder(true);
  rotuloFallado.setAlignment(tk::Alignment::Center);
  rotuloFallado.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  rotuloFallado.setBackColor(QColor(0xff, 0xf4, 0xc0));
  rotuloFallado.setForeColor(QColor(0xa0, 0x00, 0x00));
  v.seguimiento.onPreguntar = [this](const QStringList& nombres, bool enOrden) { preguntaSolo(nombres, enOrden); };
  v.seguimiento.onPintaFallos = [this] { return pintaFallos(); };
  teclaProgreso.onActivated = [&v] { v.seguimiento.muestraProgreso(v.dibujo.imagenActual); };

  // Out of the Tab order the windows have always had; the mouse and the list of
  // files reach the same pictures.
  lineaRepaso.setTabStop(false);
  v.bienvenida.lineaRepaso.setTabStop(false);
  lineaRepaso.onAbrir = [this](historial::Programa programa, const QString& ruta) { abreParaRepasar(programa, ruta); };
  v.bienvenida.lineaRepaso.onAbrir = [this, &v](historial::Programa programa, const QString& ruta) {
    v.bienvenida.alPulsarAceptar();
    abreParaRepasar(programa, ruta);
  };
  // Every run stored, or kept waiting, changes what is due.
  v.seguimiento.onCambiaRepaso = [this] { actualizaLineasRepaso(); };

  MandosDeRepaso& repaso = v.repaso;
  // Under "Clase" in the editing column; during a test under the answer box and
  // its solution, where the column is free.
  repaso.coloca(45, 10155, 9000, 2070);
  repaso.botonRepaso.onClick = [this] { alPulsarRepaso(); };
  repaso.botonNoLoSe.onClick = [&v] { v.alPulsarNoLoSe(); };
  repaso.botonSiguiente.onClick = [&v] { v.alPulsarSiguiente(); };
  repaso.teclaNoLoSe.onActivated = [&v] { v.alPulsarNoLoSe(); };
  repaso.casillaSiguienteSola.onClick = [&v] {
    const bool sola = v.repaso.casillaSiguienteSola.value() != 0;
    aprendizaje::guardaSiguienteSolaTrasFallo(sola);
    if (v.examen.enCorreccion()) v.repaso.relojCorreccion.setEnabled(sola);
  };
  repaso.relojCorreccion.onTimer = [&v] { v.alPulsarSiguiente(); };
  repaso.relojBotonRepaso.onTimer = [this] {
    ventana_.repaso.relojBotonRepaso.setEnabled(false);
    actualizaBotonRepaso();
  };
  repaso.puntosCambiados = v.dibujo.alCambiar.escucha([&v] { v.repaso.relojBotonRepaso.setEnabled(true); });
  repaso.botonRepaso.setEnabled(false);
  v.setTabOrder({&v.leccion.botonClase, &repaso.botonRepaso});
  aprendizaje::conectaEleccionDeAlumno(cajaAlumno, v.seguimiento);
}

void PracticaDelAlumno::coloca() {
  const tk::Button& reducir = ventana_.zoom.botonReducir;
  const double izquierda = ventana_.visor.left();
  lineaRepaso.setGeometry(izquierda, reducir.top(), reducir.left() - 90 - izquierda, reducir.height());
  // Under the zoom controls, at the picture's left edge: a strip no other control
  // uses, in view in editing and in a test alike.
  const double debajo = reducir.top() + reducir.height() + 60;
  rotuloAlumno.setGeometry(izquierda, debajo + 45, 1350, 255);
  rotuloAlumno.setCaption(aprendizaje::PreguntaAlumno());
  cajaAlumno.setGeometry(izquierda + 1380, debajo, 2700, 330);
}

void PracticaDelAlumno::actualizaLineasRepaso() {
  // A run stored, another pupil chosen, the settings changed: "Repaso" too.
  ventana_.repaso.relojBotonRepaso.setEnabled(true);
  // Nothing yet while the history is read away from the window: the count's end calls again.
  const historial::Memorias* memorias = ventana_.seguimiento.memoriasDeRepaso();
  if (memorias == nullptr) return;
  lineaRepaso.actualiza(*memorias, ventana_.seguimiento.parametrosDeRepaso());
  ventana_.bienvenida.lineaRepaso.muestra(lineaRepaso.vencidos(), lineaRepaso.conHistoria());
}

void PracticaDelAlumno::actualizaBotonRepaso() {
  // During a test the button is hidden; it is weighed again when the test is left.
  if (ventana_.examen.enCurso()) return;
  const comun::Lamina& dibujo = ventana_.dibujo;
  const QStringList nombres = dibujo.nombresPreguntables();
  ventana_.repaso.botonRepaso.setEnabled(
      !dibujo.imagenActual.isEmpty() && !nombres.isEmpty() &&
      ventana_.seguimiento.hayRepasoPara(dibujo.imagenActual, nombres, NombreDeModo(ventana_.modos.modoElegido())));
}

void PracticaDelAlumno::alPulsarRepaso() {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (ventana_.examen.enCurso() || dibujo.imagenActual.isEmpty()) return;
  // The review asks the way chosen under "TEST", as a test would.
  const ModoTest modo = ventana_.modos.modoElegido();
  ventana_.usaFormaDePreguntar(modo);
  ventana_.seguimiento.repasaAhora(dibujo.imagenActual, dibujo.nombresPreguntables(), NombreDeModo(modo));
}

void PracticaDelAlumno::abreParaRepasar(historial::Programa programa, const QString& ruta) {
  if (programa == historial::Programa::Zuvovidodara) {
    ventana_.textos.iniciaZuvovidodara({QStringLiteral("--"), ruta});
    return;
  }
  // Any question about unsaved points comes on this path, as for a file in the list.
  ventana_.navegador.abreImagen(ruta);
  // The line said what is due there: its review starts at once, unless the picture
  // stayed closed (the user kept unsaved points, the file failed).
  if (!ventana_.dibujo.imagenActual.isEmpty() && MismoArchivo(ventana_.dibujo.imagenActual, ruta)) alPulsarRepaso();
}

// A test of some of the points only, under the same rules: the others are marked
// as asked before the first question is drawn.
void PracticaDelAlumno::preguntaSolo(const QStringList& nombres, bool enOrden) {
  VentanaPrincipal& v = ventana_;
  // A test starts with its panel in view, as "TEST" and "Reiniciar Test" are.
  if (!v.vista.mandosVisibles(v.examen.enCurso())) v.alPulsarMandos();
  v.entraEnModoTest(v.examen.modo());
  v.examen.preguntaSolo(nombres, enOrden);
  v.siguientePregunta();
}

// The name rides beside the red ball until the next answer; it stays inside the
// picture's box, so the banner above the picture is never covered.
void PracticaDelAlumno::senalaFallo(int punto) {
  ventana_.examen.puntoFallado = punto;
  const QString& nombre = ventana_.dibujo.punto(punto).nombre;
  rotuloFallado.setCaption(nombre);
  rotuloFallado.setWidth(std::min(ventana_.visor.width(), 240 + TwipsPorLetra * static_cast<double>(nombre.size())));
  rotuloFallado.setHeight(AltoRotulo);
  colocaRotuloFallado();
  rotuloFallado.show();
}

void PracticaDelAlumno::colocaRotuloFallado() {
  const tk::Mark& bola = ventana_.marcadores[ventana_.examen.puntoFallado];
  const double anchoVisor = ventana_.visor.width();
  double left = bola.left() + LadoMarcador + 30;
  if (left + rotuloFallado.width() > anchoVisor) left = bola.left() - 30 - rotuloFallado.width();
  const double top = bola.top() + (LadoMarcador - AltoRotulo) / 2;
  rotuloFallado.move(std::clamp(left, 0.0, std::max(0.0, anchoVisor - rotuloFallado.width())),
                     std::clamp(top, 0.0, std::max(0.0, ventana_.visor.height() - AltoRotulo)));
}

QImage PracticaDelAlumno::pintaFallos() const {
  const comun::Lamina& dibujo = ventana_.dibujo;
  if (dibujo.imagenActual.isEmpty() || QFileInfo(dibujo.imagenActual).absoluteFilePath() != ventana_.seguimiento.ruta())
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
  for (const Fallo& f : ventana_.examen.fallos) {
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
