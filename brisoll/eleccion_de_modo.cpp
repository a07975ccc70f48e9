// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/eleccion_de_modo.h"

#include "brisoll/formas_de_preguntar.h"
#include "brisoll/preferencias.h"
#include "brisoll/texto.h"

#include <QCoreApplication>
#include <QSettings>

using namespace brisoll::examen;

namespace brisoll {

namespace {

const QString ClaveModo = QStringLiteral("ModoTest");
// One row per way of asking, then the tolerance's.
constexpr double AltoDeOpcion = 225;
constexpr int TeclaEnterEnTolerancia = 13;

}  // namespace

EleccionDeModo::EleccionDeModo(tk::Form& ventana, const comun::Lamina& dibujo)
    : marcoModo(ventana, QStringLiteral("marcoModo")),
      opcionesModo(marcoModo, QStringLiteral("opcionesModo"), static_cast<int>(FormasDePreguntar().size())),
      rotuloTolerancia(marcoModo, QStringLiteral("rotuloTolerancia")),
      cajaTolerancia(marcoModo, QStringLiteral("cajaTolerancia")),
      dibujo_(dibujo) {}

void EleccionDeModo::conecta() {
  // Under the lesson's menu; the tolerance on a row of its own, as no caption fits
  // beside the options. The column's rows below stay free for more buttons.
  const auto formas = FormasDePreguntar();
  const double alto = 30 + static_cast<double>(formas.size()) * AltoDeOpcion;
  marcoModo.setGeometry(45, 8610, 2070, alto + 300);
  const ModoTest guardado = ModoDesdeNombre(preferencias().value(ClaveModo).toString());
  for (int i = 0; i < opcionesModo.size(); ++i) {
    const FormaRegistrada& forma = formas[static_cast<size_t>(i)];
    tk::OptionButton& opcion = opcionesModo[i];
    opcion.setGeometry(75, 30 + i * AltoDeOpcion, 1900, AltoDeOpcion);
    opcion.setCaption(QCoreApplication::translate(ContextoDeFormas, forma.nombre));
    opcion.setToolTip(QCoreApplication::translate(ContextoDeFormas, forma.ayuda));
    if (forma.requisito != nullptr)
      opcion.setAccessibleDescription(opcion.toolTip() + QLatin1Char(' ') +
                                      QCoreApplication::translate(ContextoDeFormas, forma.requisito));
    opcion.setValue(forma.modo == guardado);
    opcion.onClick = [this, modo = forma.modo] { alElegirModo(modo); };
  }
  rotuloTolerancia.setGeometry(105, alto + 30, 1000, 225);
  rotuloTolerancia.setCaption(Texto::tr("Tolerancia"));
  cajaTolerancia.setGeometry(1140, alto, 600, 255);
  const QString ayuda = Texto::tr(
      "Píxeles de la imagen a los que un clic del Mapa mudo aún cuenta como acierto, si no cae "
      "más cerca de otro punto.");
  rotuloTolerancia.setToolTip(ayuda);
  cajaTolerancia.setToolTip(ayuda);
  cajaTolerancia.setNamedBy(rotuloTolerancia);
  cajaTolerancia.onChange = [this] { alCambiarTolerancia(); };
  // Leaving the box, or Enter, shows the value in force again over one refused.
  cajaTolerancia.onLostFocus = [this] { muestraTolerancia(); };
  cajaTolerancia.onKeyPress = [this](int& tecla) {
    if (tecla == TeclaEnterEnTolerancia) muestraTolerancia();
  };
  muestraTolerancia();
}

ModoTest EleccionDeModo::modoElegido() const {
  const auto formas = FormasDePreguntar();
  for (int i = 0; i < opcionesModo.size(); ++i)
    if (opcionesModo[i].value()) return formas[static_cast<size_t>(i)].modo;
  return formas.front().modo;
}

void EleccionDeModo::alElegirModo(ModoTest modo) {
  preferencias().setValue(ClaveModo, NombreDeModo(modo));
  alElegir();
}

double EleccionDeModo::tolerancia() const {
  return dibujo_.imagenActual.isEmpty() ? ToleranciaPorDefecto : toleranciaDe(dibujo_.imagenActual);
}

void EleccionDeModo::muestraTolerancia() { cajaTolerancia.setText(QString::number(static_cast<int>(tolerancia()))); }

// Only a whole number of pixels is kept; while the teacher types anything else the
// last good value stays in force.
void EleccionDeModo::alCambiarTolerancia() {
  bool numero = false;
  const int valor = cajaTolerancia.text().trimmed().toInt(&numero);
  if (!numero || valor <= 0 || valor > ToleranciaMaxima || dibujo_.imagenActual.isEmpty()) return;
  if (valor == static_cast<int>(tolerancia())) return;
  preferencias().setValue(claveTolerancia(dibujo_.imagenActual), valor);
}

}  // namespace brisoll
