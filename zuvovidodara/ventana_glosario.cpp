// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/ventana_glosario.h"

#include "toolkit/services.h"
#include "toolkit/shortcuts.h"
#include "zuvovidodara/texto.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace zuvovidodara {

namespace {

const QString Icono = QStringLiteral(":/assets/icons/zuvovidodara-48.png");
// The described form, 7710 wide, and the column at its right.
constexpr double AnchoDeDiseno = IzquierdaColumnaExtra + AnchoColumnaExtra + 120;
constexpr double AltoDeDiseno = 3885;

enum class Aspecto {
  Normal,
  Numero,      // the three quiz counters
  Correccion,  // the correct term after a wrong answer
};

struct Fila {
  tk::Control& control;
  QString texto;  // caption of a label or button, initial text of a text box
  double left, top, width, height;
  int tabIndex;
  Aspecto aspecto = Aspecto::Normal;
};

void aplica(const Fila& fila) {
  tk::Control& c = fila.control;
  c.setGeometry(fila.left, fila.top, fila.width, fila.height);
  const tk::Font letra{QStringLiteral("MS Sans Serif"), fila.aspecto == Aspecto::Numero ? 18.0 : 9.75};
  c.setFont(letra);
  if (auto* label = dynamic_cast<tk::Label*>(&c)) {
    label->setCaption(fila.texto);
    if (fila.aspecto == Aspecto::Numero) {
      label->setAlignment(tk::Alignment::Center);
      label->setBackColor(QColor(0, 0, 0));
      label->setForeColor(QColor(255, 255, 192));
      label->setBorder(true);
    } else if (fila.aspecto == Aspecto::Correccion) {
      label->setAlignment(tk::Alignment::Center);
      label->setBackColor(QColor(255, 255, 255));
      label->setBorder(true);
    }
  } else if (auto* button = dynamic_cast<tk::Button*>(&c)) {
    button->setCaption(fila.texto);
  } else if (auto* box = dynamic_cast<tk::TextInput*>(&c)) {
    box->setText(fila.texto);
  }
}

}  // namespace

VentanaGlosario::VentanaGlosario()
    : tk::Form(QStringLiteral("VentanaGlosario")),
      rotuloTermino(*this, QStringLiteral("rotuloTermino")),
      rotuloDefinicion(*this, QStringLiteral("rotuloDefinicion")),
      listaTerminos(*this, QStringLiteral("listaTerminos")),
      cajaTermino(*this, QStringLiteral("cajaTermino")),
      cajaDefinicion(*this, QStringLiteral("cajaDefinicion")),
      botonAnadir(*this, QStringLiteral("botonAnadir")),
      botonBorrar(*this, QStringLiteral("botonBorrar")),
      botonGrabar(*this, QStringLiteral("botonGrabar")),
      botonAbrir(*this, QStringLiteral("botonAbrir")),
      botonNuevo(*this, QStringLiteral("botonNuevo")),
      botonTest(*this, QStringLiteral("botonTest")),
      botonSalir(*this, QStringLiteral("botonSalir")),
      cajaRespuesta(*this, QStringLiteral("cajaRespuesta")),
      rotuloRespuesta(*this, QStringLiteral("rotuloRespuesta")),
      rotuloCorreccion(*this, QStringLiteral("rotuloCorreccion")),
      correccion(*this, QStringLiteral("correccion")),
      rotulosContadores(*this, QStringLiteral("rotulosContadores"), 3),
      contadores(*this, QStringLiteral("contadores"), 3),
      botonComenzarDeNuevo(*this, QStringLiteral("botonComenzarDeNuevo")),
      botonTerminarTest(*this, QStringLiteral("botonTerminarTest")) {
  setCaption(QStringLiteral("Zuvovidodara"));
  setBorder(tk::Form::Sizable, /*minButton=*/true, /*maxButton=*/false);
  // The icon is compiled into the program, not into the tests. It is the task bar's
  // and the frame's: read once the window is on screen, off the way to its first paint.
  if (QFile::exists(Icono))
    afterFirstPaint([this] { setIcon({Icono, QStringLiteral(":/assets/icons/zuvovidodara-256.png")}); });
  setClientSize(AnchoDeDiseno, AltoDeDiseno);
  aplicaDiseno();
  conectaEventos();
}

void VentanaGlosario::aplicaDiseno() {
  // The editing layout; the quiz controls wait below the client area.
  const std::vector<Fila> filas = {
      {rotuloTermino, Texto::tr("Término:"), 120, 120, 1215, 255, 3},
      {rotuloDefinicion, Texto::tr("Definición:"), 3360, 120, 2055, 255, 4},
      {cajaTermino, {}, 120, 480, 3015, 375, 1},
      {cajaDefinicion, {}, 3360, 480, 4215, 2175, 2},
      {botonAnadir, Texto::tr("Añadir"), 120, 960, 1455, 375, 5},
      {botonBorrar, Texto::tr("Borrar"), 1680, 960, 1455, 375, 6},
      {listaTerminos, {}, 120, 1440, 3015, 1260, 0},
      {botonGrabar, Texto::tr("Grabar en Archivo"), 120, 2880, 3015, 375, 8},
      {botonAbrir, Texto::tr("Abrir Archivo"), 120, 3360, 1455, 375, 9},
      {botonNuevo, Texto::tr("Nuevo"), 1680, 3360, 1455, 375, 23},
      {botonTest, Texto::tr("TEST"), 3360, 2880, 3255, 855, 10},
      {botonSalir, Texto::tr("Salir"), 6720, 2880, 855, 855, 11},
      {cajaRespuesta, {}, 4560, 4200, 3015, 375, 7},
      {rotuloRespuesta, Texto::tr("Término:"), 3360, 4320, 1335, 255, 19},
      {rotuloCorreccion, Texto::tr("Corrección:"), 3360, 4800, 1095, 255, 20},
      {correccion, {}, 4560, 4680, 3015, 375, 18, Aspecto::Correccion},
      {rotulosContadores[0], Texto::tr("Pregunta Número"), 120, 4440, 2175, 255, 12},
      {rotulosContadores[1], Texto::tr("Número de Aciertos"), 120, 5160, 2175, 255, 13},
      {rotulosContadores[2], Texto::tr("Porcentaje de Aciertos"), 120, 5880, 2175, 255, 14},
      {contadores[0], QStringLiteral("0"), 2280, 4320, 855, 495, 15, Aspecto::Numero},
      {contadores[1], QStringLiteral("0"), 2280, 5040, 855, 495, 16, Aspecto::Numero},
      {contadores[2], QStringLiteral("0"), 2280, 5760, 855, 495, 17, Aspecto::Numero},
      {botonComenzarDeNuevo, Texto::tr("Comenzar de Nuevo"), 120, 6600, 3015, 375, 21},
      {botonTerminarTest, Texto::tr("Terminar Test"), 120, 7080, 3015, 375, 22},
  };

  std::vector<const Fila*> porTabulador;
  for (const Fila& fila : filas) {
    aplica(fila);
    porTabulador.push_back(&fila);
  }
  std::sort(porTabulador.begin(), porTabulador.end(),
            [](const Fila* a, const Fila* b) { return a->tabIndex < b->tabIndex; });
  for (size_t i = 1; i < porTabulador.size(); ++i)
    setTabOrder({&porTabulador[i - 1]->control, &porTabulador[i]->control});

  alcanceDelTeclado(false);

  avisoGrabado.setGeometry(5475, 120, 2100, 255);
  avisoGrabado.setAlignment(tk::Alignment::Right);
  avisoGrabado.hide();
}

void VentanaGlosario::conectaEventos() {
  conectaAprendizaje();
  // It has no caption on screen: a screen reader names it by its tip.
  listaTerminos.setToolTip(Texto::tr("Términos del glosario"));
  listaTerminos.onClick = [this] { alPulsarLista(); };
  listaTerminos.onGotFocus = [this] { alEnfocarLista(); };
  cajaTermino.setNamedBy(rotuloTermino);
  cajaDefinicion.setNamedBy(rotuloDefinicion);
  cajaRespuesta.setNamedBy(rotuloRespuesta);
  cajaTermino.onChange = [this] { alCambiarTermino(); };
  cajaTermino.onKeyPress = [this](int& key) { alTeclearTermino(key); };
  cajaDefinicion.onChange = [this] { alCambiarDefinicion(); };
  cajaDefinicion.onKeyPress = [this](int& key) { alTeclearDefinicion(key); };
  botonAnadir.onClick = [this] { alPulsarAnadir(); };
  botonBorrar.onClick = [this] { alPulsarBorrar(); };
  botonGrabar.onClick = [this] { alPulsarGrabar(); };
  relojAvisoGrabado.onTimer = [this] {
    relojAvisoGrabado.setEnabled(false);
    avisoGrabado.hide();
    lineaRepaso.show();
  };
  botonAbrir.onClick = [this] { alPulsarAbrir(); };
  // A key, not a button: the described layout keeps every control where it is.
  tk::addShortcut(*this, QStringLiteral("Ctrl+R"), [this] { alPulsarRecientes(); });
  botonTest.onClick = [this] { alPulsarTest(); };
  botonSalir.onClick = [this] { alPulsarSalir(); };
  botonNuevo.onClick = [this] { alPulsarNuevo(); };
  cajaRespuesta.onKeyPress = [this](int& key) { alTeclearRespuesta(key); };
  botonComenzarDeNuevo.onClick = [this] { alPulsarComenzarDeNuevo(); };
  botonTerminarTest.onClick = [this] { alPulsarTerminarTest(); };
  onResize = [this] { alCambiarTamano(); };
  conectaImpresion();
  conectaRepasoYNoLoSe();
  // Closing the window ends the program, as "Salir" does.
  onCloseRequest = [this] {
    // A quiz closed part-way keeps the answers given, as "Terminar Test" does.
    guardaQuizSinTerminar();
    tk::services().endProgram();
    return true;
  };
}

void VentanaGlosario::carga() {
  focoInicialDado = false;
  vaciaGlosario();
  centre();
  actualizaLineaRepaso();
}

// The window never grows beyond its design size, which keeps the quiz controls out
// of sight in the editing layout. The bound is on the client area: the window system
// draws the frame outside it.
void VentanaGlosario::alCambiarTamano() {
  const double ancho = clientWidth();
  const double alto = clientHeight();
  if (ancho <= AnchoDeDiseno && alto <= AltoDeDiseno) return;
  if (minimizedOrMaximized()) {
    showNormal();
    return;
  }
  resize(std::min(ancho, AnchoDeDiseno), std::min(alto, AltoDeDiseno));
}

}  // namespace zuvovidodara
