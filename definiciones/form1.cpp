#include "definiciones/form1.h"

#include "toolkit/services.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

const QString Icono = QStringLiteral(":/assets/icons/zuvovidodara.svg");
constexpr double AnchoDeDiseno = 7710;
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
  c.setFont(tk::Font{QStringLiteral("MS Sans Serif"), fila.aspecto == Aspecto::Numero ? 18.0 : 9.75});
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

Form1::Form1()
    : tk::Form(QStringLiteral("Form1")),
      Label1(*this, QStringLiteral("Label1"), 2),
      List1(*this, QStringLiteral("List1"), tk::ListBox::Sorted),
      Textbuscar(*this, QStringLiteral("Textbuscar")),
      TextDef(*this, QStringLiteral("TextDef")),
      Command1(*this, QStringLiteral("Command1")),
      Command2(*this, QStringLiteral("Command2")),
      Command3(*this, QStringLiteral("Command3")),
      Command4(*this, QStringLiteral("Command4")),
      Command8(*this, QStringLiteral("Command8")),
      Command5(*this, QStringLiteral("Command5")),
      Command6(*this, QStringLiteral("Command6")),
      Textresp(*this, QStringLiteral("Textresp")),
      Label5(*this, QStringLiteral("Label5"), 2),
      Label4(*this, QStringLiteral("Label4")),
      Label2(*this, QStringLiteral("Label2"), 3),
      Label3(*this, QStringLiteral("Label3"), 3),
      Command7(*this, QStringLiteral("Command7"), 2) {
  setCaption(QStringLiteral("Zuvovidodara"));
  setBorder(tk::Form::Sizable, /*minButton=*/true, /*maxButton=*/false);
  // The icon is compiled into the program, not into the tests.
  if (QFile::exists(Icono)) setIcon(Icono);
  setClientSize(AnchoDeDiseno, AltoDeDiseno);
  aplicaDiseno();
  conectaEventos();
}

void Form1::aplicaDiseno() {
  // The editing layout; the quiz controls wait below the client area.
  const std::vector<Fila> filas = {
      {Label1[0], QStringLiteral("Término:"), 120, 120, 1215, 255, 3},
      {Label1[1], QStringLiteral("Definición:"), 3360, 120, 2055, 255, 4},
      {Textbuscar, {}, 120, 480, 3015, 375, 1},
      {TextDef, {}, 3360, 480, 4215, 2175, 2},
      {Command1, QStringLiteral("Añadir"), 120, 960, 1455, 375, 5},
      {Command2, QStringLiteral("Borrar"), 1680, 960, 1455, 375, 6},
      {List1, {}, 120, 1440, 3015, 1260, 0},
      {Command3, QStringLiteral("Grabar en Archivo"), 120, 2880, 3015, 375, 8},
      {Command4, QStringLiteral("Abrir Archivo"), 120, 3360, 1455, 375, 9},
      {Command8, QStringLiteral("Nuevo"), 1680, 3360, 1455, 375, 23},
      {Command5, QStringLiteral("TEST"), 3360, 2880, 3255, 855, 10},
      {Command6, QStringLiteral("Salir"), 6720, 2880, 855, 855, 11},
      {Textresp, {}, 4560, 4200, 3015, 375, 7},
      {Label5[0], QStringLiteral("Término:"), 3360, 4320, 1335, 255, 19},
      {Label5[1], QStringLiteral("Corrección:"), 3360, 4800, 1095, 255, 20},
      {Label4, {}, 4560, 4680, 3015, 375, 18, Aspecto::Correccion},
      {Label2[0], QStringLiteral("Pregunta Número"), 120, 4440, 2175, 255, 12},
      {Label2[1], QStringLiteral("Número de Aciertos"), 120, 5160, 2175, 255, 13},
      {Label2[2], QStringLiteral("Porcentaje de Aciertos"), 120, 5880, 2175, 255, 14},
      {Label3[0], QStringLiteral("0"), 2280, 4320, 855, 495, 15, Aspecto::Numero},
      {Label3[1], QStringLiteral("0"), 2280, 5040, 855, 495, 16, Aspecto::Numero},
      {Label3[2], QStringLiteral("0"), 2280, 5760, 855, 495, 17, Aspecto::Numero},
      {Command7[0], QStringLiteral("Comenzar de Nuevo"), 120, 6600, 3015, 375, 21},
      {Command7[1], QStringLiteral("Terminar Test"), 120, 7080, 3015, 375, 22},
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
}

void Form1::conectaEventos() {
  List1.onClick = [this] { List1_Click(); };
  List1.onGotFocus = [this] { List1_GotFocus(); };
  Textbuscar.onChange = [this] { Textbuscar_Change(); };
  Textbuscar.onKeyPress = [this](int& key) { Textbuscar_KeyPress(key); };
  TextDef.onChange = [this] { TextDef_Change(); };
  TextDef.onKeyPress = [this](int& key) { TextDef_KeyPress(key); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command8.onClick = [this] { Command8_Click(); };
  Textresp.onKeyPress = [this](int& key) { Textresp_KeyPress(key); };
  for (int i = 0; i < Command7.size(); ++i) Command7[i].onClick = [this, i] { Command7_Click(i); };
  onResize = [this] { Form_Resize(); };
  // Closing the window ends the program, as "Salir" does.
  onCloseRequest = [] {
    tk::services().endProgram();
    return true;
  };
}

void Form1::Form_Load() {
  TopeUltimo = 999;
  UltimoTermino = -1;
  FocoInicial = 0;
  inicializa();
  centre();
}

// The window never grows beyond its design size, which keeps the quiz controls out
// of sight in the editing layout. The bound is on the client area: the window system
// draws the frame outside it.
void Form1::Form_Resize() {
  const double ancho = clientWidth();
  const double alto = clientHeight();
  if (ancho <= AnchoDeDiseno && alto <= AltoDeDiseno) return;
  if (minimizedOrMaximized()) {
    showNormal();
    return;
  }
  resize(std::min(ancho, AnchoDeDiseno), std::min(alto, AltoDeDiseno));
}
