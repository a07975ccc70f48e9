// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/formas_de_preguntar.h"

#include "brisoll/puntos/navegacion.h"
#include "brisoll/texto.h"
#include "brisoll/ventana_principal.h"
#include "brisoll/zona_en_pantalla.h"

using namespace brisoll::examen;
using namespace brisoll::puntos;

namespace brisoll {

namespace {

constexpr int TeclaEnter = 13;
constexpr int TeclaNoLoSe = '?';
const QColor AzulAcierto(0x00, 0x30, 0xc0);
const QColor RojoFallo(0xc0, 0x00, 0x00);

// Every marker stays on the picture; the answer is the marker clicked.
class ConMarcasEnVentana final : public FormaEnVentana {
 public:
  using FormaEnVentana::FormaEnVentana;
  std::unique_ptr<FormaDePreguntar> pregunta() const override { return std::make_unique<PreguntaConMarcas>(); }

  void alPulsarMarca(int indice, int boton, double, double) override {
    if (boton != tk::LeftButton || v.examen.terminado()) return;
    v.restauraColores();
    const int q = v.examen.preguntaActual();
    const QString preguntado = v.examen.nombrePreguntado();
    const bool correcta = v.examen.responde({indice, v.dibujo.punto(indice).nombre});
    if (correcta) {
      v.marcadores[q].setPicture(v.bolaAzul);
    } else {
      // The asked point turns red, to show the student where it lies.
      v.marcadores[q].setPicture(v.bolaRoja);
      v.practica.senalaFallo(q);
    }
    v.anotaRespuesta(preguntado, v.dibujo.punto(indice).nombre, correcta);
  }
};

// The bare picture: the answer is the place clicked; after it the asked point's
// ball or area shows, blue or red, and a line to it from a missed click.
class MapaMudoEnVentana final : public FormaEnVentana {
 public:
  using FormaEnVentana::FormaEnVentana;
  std::unique_ptr<FormaDePreguntar> pregunta() const override {
    return std::make_unique<PreguntaMapaMudo>(v.dibujo.objetivos(), v.modos.tolerancia());
  }

  void muestraPregunta() override {
    // Only the last answer's ball or area, until the next answer.
    for (int i = 0; i < v.dibujo.cuantos(); ++i)
      v.marcadores[i].setVisible(v.examen.puntoRespondido == i && v.dibujo.punto(i).zona() == nullptr);
    v.cajaRespuesta.setVisible(false);
    v.cajaRespuesta.setEnabled(false);
    v.redibujaZonas();
  }

  void zonasVisibles(std::vector<tk::MarkLayer::Area>& zonas) const override {
    if (const comun::Zona* zona = v.dibujo.punto(v.examen.puntoRespondido).zona())
      zonas.push_back(AreaDeZona(*zona, acerto_ ? ColorDeZona::Acierto : ColorDeZona::Fallo));
  }

  void alPulsarMarca(int indice, int boton, double x, double y) override {
    // The ball of the last answer lies on the picture: a click on it is a click there.
    if (boton == tk::LeftButton)
      alPulsarImagen(boton, v.marcadores[indice].left() + x - v.imagen.left(),
                     v.marcadores[indice].top() + y - v.imagen.top());
  }

  void alPulsarImagen(int boton, double xTwips, double yTwips) override {
    if (boton != tk::LeftButton || v.examen.terminado()) return;
    v.restauraColores();
    v.borraSenalesDelModo();
    const int q = v.examen.preguntaActual();
    const QString preguntado = v.examen.nombrePreguntado();
    Respuesta respuesta;
    respuesta.x = PixelesDeImagen(xTwips, v.vista.zoom);
    respuesta.y = PixelesDeImagen(yTwips, v.vista.zoom);
    const auto& mapa = static_cast<const PreguntaMapaMudo&>(v.examen.forma());
    const comun::Veredicto veredicto = mapa.veredicto(q, respuesta.x, respuesta.y);
    const bool correcta = v.examen.responde(respuesta);
    acerto_ = correcta;
    v.examen.puntoRespondido = q;
    v.marcadores[q].setPicture(correcta ? v.bolaAzul : v.bolaRoja);
    if (!correcta) {
      v.practica.senalaFallo(q);
      v.examen.clicMapaX = respuesta.x;
      v.examen.clicMapaY = respuesta.y;
      recolocaSenales();
      v.lineaFallo.show();
      v.zonas.muestraDireccion({respuesta.x, respuesta.y}, destino({respuesta.x, respuesta.y}));
    }
    v.anotaRespuesta(preguntado, veredicto.clicado < 0 ? QString() : v.dibujo.punto(veredicto.clicado).nombre, correcta,
                     veredicto.distancia, mapa.tolerancia());
  }

  void muestraSolucion(int punto) override {
    v.examen.puntoRespondido = punto;
    FormaEnVentana::muestraSolucion(punto);
  }

  void recolocaSenales() override {
    if (v.examen.puntoRespondido < 0) return;
    const QPointF clic(v.examen.clicMapaX, v.examen.clicMapaY);
    const QPointF hacia = destino(clic);
    const double escala = tk::TwipsPerPixel * v.vista.zoom;
    v.lineaFallo.setEnds(v.imagen.left() + clic.x() * escala, v.imagen.top() + clic.y() * escala,
                         v.imagen.left() + hacia.x() * escala, v.imagen.top() + hacia.y() * escala);
  }

 private:
  // Where the line from a missed click ends: the nearest edge of the area asked,
  // or its point.
  QPointF destino(QPointF clic) const {
    const comun::Objetivo& p = v.dibujo.punto(v.examen.puntoRespondido);
    if (const comun::Zona* zona = p.zona()) return zona->puntoDelBorde(clic);
    return {p.x, static_cast<double>(p.y)};
  }
  bool acerto_ = false;
};

// One point shows; the answer is its name typed, and the right spelling shows after.
class EscribirNombreEnVentana final : public FormaEnVentana {
 public:
  using FormaEnVentana::FormaEnVentana;
  std::unique_ptr<FormaDePreguntar> pregunta() const override { return std::make_unique<PreguntaEscribirNombre>(); }

  void muestraPregunta() override {
    const bool esperando = !v.examen.terminado();
    for (int i = 0; i < v.dibujo.cuantos(); ++i) {
      const bool preguntado = esperando && i == v.examen.preguntaActual();
      if (preguntado) v.marcadores[i].setPicture(v.bolaAmarilla);
      // A point with an area shows its outline instead.
      v.marcadores[i].setVisible(preguntado && v.dibujo.punto(i).zona() == nullptr);
    }
    v.redibujaZonas();
    v.cajaRespuesta.setVisible(true);
    v.cajaRespuesta.setEnabled(esperando);
    if (!esperando) return;
    // The ball to name may lie outside the part of the picture in view.
    const tk::Mark& bola = v.marcadores[v.examen.preguntaActual()];
    v.zoom.llevaAVista(bola.left(), bola.top(), bola.width(), bola.height());
    v.cajaRespuesta.setFocus();
  }

  // While a correction is read, a click anywhere brings the next question.
  void alPulsarMarca(int, int, double, double) override {
    if (v.examen.enCorreccion())
      v.alPulsarSiguiente();
    else
      v.cajaRespuesta.setFocus();
  }

  void alPulsarImagen(int boton, double x, double y) override {
    if (v.examen.enCorreccion()) {
      if (boton == tk::LeftButton) v.alPulsarSiguiente();
      return;
    }
    FormaEnVentana::alPulsarImagen(boton, x, y);
  }

  bool corrigeAntesDeSeguir() const override { return true; }

  void zonasVisibles(std::vector<tk::MarkLayer::Area>& zonas) const override {
    if (v.examen.terminado()) return;
    if (const comun::Zona* zona = v.dibujo.punto(v.examen.preguntaActual()).zona())
      zonas.push_back(AreaDeZona(*zona, ColorDeZona::Preguntada));
  }

  void alTeclearRespuesta(int& tecla) override {
    if (v.examen.enCorreccion()) {
      // What is typed while the right name is read is no answer to the next question.
      const bool intro = tecla == TeclaEnter;
      tecla = 0;
      if (intro) v.alPulsarSiguiente();
      return;
    }
    // Only in an empty box: "?" may end a name typed in full.
    if (tecla == TeclaNoLoSe && v.cajaRespuesta.text().isEmpty()) {
      tecla = 0;
      v.alPulsarNoLoSe();
      return;
    }
    if (tecla != TeclaEnter) return;
    tecla = 0;
    const QString escrito = v.cajaRespuesta.text().trimmed();
    if (escrito.isEmpty() || !v.examen.esperaRespuesta()) return;
    const int q = v.examen.preguntaActual();
    const QString preguntado = v.examen.nombrePreguntado();
    Respuesta respuesta;
    respuesta.escrito = escrito;
    const bool correcta = v.examen.responde(respuesta);
    muestraNombre(q, correcta);
    v.cajaRespuesta.setText(QString());
    if (!correcta) {
      // The asked ball stays, red, with its right name beside it.
      v.marcadores[q].setPicture(v.bolaRoja);
      v.practica.senalaFallo(q);
    }
    v.anotaRespuesta(preguntado, escrito, correcta);
  }

  void muestraSolucion(int punto) override {
    FormaEnVentana::muestraSolucion(punto);
    muestraNombre(punto, false);
    v.cajaRespuesta.setText(QString());
    v.cajaRespuesta.setFocus();
  }

  // The right spelling under the answer box, blue when it was given, red when not.
  void muestraNombre(int punto, bool correcta) {
    v.rotuloSolucion.setCaption(v.dibujo.punto(punto).nombre);
    v.rotuloSolucion.setForeColor(correcta ? AzulAcierto : RojoFallo);
    v.rotuloSolucion.setToolTip(correcta ? Texto::tr("Acierto") : Texto::tr("Así se escribe"));
    v.rotuloSolucion.show();
  }

  // The point to name is shown, not named: its number and rough place.
  QString paraElLector() const override {
    const int q = v.examen.preguntaActual();
    const comun::Objetivo& punto = v.dibujo.punto(q);
    return Texto::tr(" Punto %1, %2.")
        .arg(q + 1)
        .arg(LugarAproximado({punto.x, static_cast<double>(punto.y)}, v.imagen.picture().size()));
  }
};

template <class EnVentana>
std::unique_ptr<FormaEnVentana> Crea(VentanaPrincipal& ventana) {
  return std::make_unique<EnVentana>(ventana);
}

// One line per way of asking. The stored names are the catalogue's keys of the captions.
const FormaRegistrada Registro[] = {
    {ModoTest::ConMarcas, QT_TRANSLATE_NOOP("brisoll", "Con marcas"),
     QT_TRANSLATE_NOOP("brisoll", "Se pulsa la marca del punto nombrado."), nullptr, Crea<ConMarcasEnVentana>},
    {ModoTest::MapaMudo, QT_TRANSLATE_NOOP("brisoll", "Mapa mudo"),
     QT_TRANSLATE_NOOP("brisoll", "Sin marcas: se pulsa en la imagen el lugar nombrado."),
     QT_TRANSLATE_NOOP("brisoll", "Necesita un ratón u otro dispositivo apuntador: se responde pulsando en la imagen."),
     Crea<MapaMudoEnVentana>},
    {ModoTest::EscribirNombre, QT_TRANSLATE_NOOP("brisoll", "Escribir nombre"),
     QT_TRANSLATE_NOOP("brisoll", "Se muestra un punto y se escribe su nombre."), nullptr,
     Crea<EscribirNombreEnVentana>},
};

}  // namespace

void FormaEnVentana::alPulsarImagen(int, double, double) {
  if (!v.examen.terminado()) v.restauraColores();
}

void FormaEnVentana::alTeclearRespuesta(int&) {}

void FormaEnVentana::muestraSolucion(int punto) {
  tk::Mark& bola = v.marcadores[punto];
  bola.setPicture(v.bolaRoja);
  bola.show();
  v.zoom.llevaAVista(bola.left(), bola.top(), bola.width(), bola.height());
  v.practica.senalaFallo(punto);
}

std::span<const FormaRegistrada> FormasDePreguntar() { return Registro; }

const FormaRegistrada& FormaDe(ModoTest modo) {
  for (const FormaRegistrada& f : Registro)
    if (f.modo == modo) return f;
  return Registro[0];
}

namespace examen {

QString NombreDeModo(ModoTest modo) { return QString::fromUtf8(FormaDe(modo).nombre); }

ModoTest ModoDesdeNombre(const QString& nombre) {
  for (const FormaRegistrada& f : Registro)
    if (nombre == QString::fromUtf8(f.nombre)) return f.modo;
  return Registro[0].modo;
}

}  // namespace examen

}  // namespace brisoll
