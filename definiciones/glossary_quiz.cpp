#include "definiciones/form1.h"

#include "deffile/deffile.h"

namespace {

constexpr int Enter = 13;
// How far the quiz controls move between the editing and the quiz layout.
constexpr double SubidaContadores = 3720;
constexpr double SubidaRespuesta = 1320;

}  // namespace

void Form1::Command5_Click() {
  PantallaTest();
  GeneraPregunta();
}

void Form1::PantallaTest() {
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label1[0], &Textbuscar, &Command1, &Command2, &List1,
                                                            &Command3, &Command4, &Command5, &Command6, &Command8})
    c->hide();
  moverControlesDelTest(-SubidaContadores, -SubidaRespuesta);
  alcanceDelTeclado(true);
  TextDef.setReadOnly(true);
  reiniciaCuentas();
}

void Form1::reiniciaCuentas() {
  NumPregunta = 0;
  PreguntaActual = 0;
  Aciertos = 0;
  Porcentaje = 0;
  for (int i = 0; i <= UltimoTermino; ++i) Preguntado[i] = 0;
  testTerminado_ = false;
  Label4.setCaption(QString());
  Textresp.setText(QString());
  for (int i = 0; i < 3; ++i) Label3[i].setCaption(QStringLiteral("0"));
}

void Form1::GeneraPregunta() {
  if (NumPregunta < UltimoTermino + 1) {
    do {
      PreguntaActual = sorteo_.entreCeroY(UltimoTermino);
    } while (Preguntado[PreguntaActual] == 1);
    Preguntado[PreguntaActual] = 1;
    ++NumPregunta;
    TextDef.setText(Definicion[PreguntaActual]);
    Label3[0].setCaption(QString::number(NumPregunta));
    Textresp.setFocus();
  } else {
    TextDef.setText(FinDelTest);
    testTerminado_ = true;
  }
}

void Form1::Textresp_KeyPress(int& KeyAscii) {
  if (KeyAscii != Enter || testTerminado_) return;
  if (mismoTermino(Termino[PreguntaActual], Textresp.text())) {
    ++Aciertos;
    Label3[1].setCaption(QString::number(Aciertos));
    Label4.setCaption(QString());
  } else {
    Label4.setCaption(Termino[PreguntaActual]);
  }
  Textresp.setText(QString());
  Porcentaje = quiz::porcentaje(Aciertos, NumPregunta);
  Label3[2].setCaption(QString::number(static_cast<long long>(Porcentaje)));
  GeneraPregunta();
}

void Form1::Command7_Click(int Index) {
  if (Index == 0) {
    reiniciaCuentas();
    GeneraPregunta();
  } else {
    PantallaNormal();
  }
}

void Form1::PantallaNormal() {
  moverControlesDelTest(SubidaContadores, SubidaRespuesta);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label1[0], &Textbuscar, &Command1, &Command2, &List1,
                                                            &Command3, &Command4, &Command5, &Command6, &Command8})
    c->show();
  TextDef.setText(QString());
  Textbuscar.setText(QString());
  List1.setListIndex(-1);
  TextDef.setReadOnly(false);
  Textbuscar.setFocus();
  alcanceDelTeclado(false);
}

void Form1::moverControlesDelTest(double desplazamiento, double desplazamientoRespuesta) {
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label2[0], &Label2[1], &Label2[2], &Label3[0],
                                                            &Label3[1], &Label3[2], &Command7[0], &Command7[1]})
    c->setTop(c->top() + desplazamiento);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Label5[0], &Label5[1], &Label4, &Textresp})
    c->setTop(c->top() + desplazamientoRespuesta);
}

// Out of sight below the client area, the answer box and the quiz buttons would act
// on a quiz that is not running: the keyboard reaches them only in the quiz layout.
void Form1::alcanceDelTeclado(bool controlesDelTest) {
  Textresp.setTabStop(controlesDelTest);
  Command7[0].setTabStop(controlesDelTest);
  Command7[1].setTabStop(controlesDelTest);
}
