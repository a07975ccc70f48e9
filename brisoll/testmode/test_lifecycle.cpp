#include "brisoll/shell/form1.h"
#include "brisoll/testmode/test_math.h"

#include <algorithm>
#include <array>

namespace {
// The editing column that test mode puts away.
std::array<tk::Control*, 15> PanelEdicion(Form1& f) {
  return {&f.Text1,    &f.Label1, &f.Label3, &f.Label4, &f.Command1, &f.Command2, &f.Command3, &f.Command4,
          &f.Command6, &f.List1,  &f.Drive1, &f.Dir1,   &f.File1,    &f.Shape2,   &f.Shape3};
}
}  // namespace

void Form1::ConectaTest() {
  Command4.onClick = [this] { Command4_Click(); };
  for (int i = 0; i < Command5.size(); ++i) Command5[i].onClick = [this, i] { Command5_Click(i); };
  Check1.onClick = [this] { Check1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  // The pleased owl's own word, shown when the pointer rests on it.
  Image2[0].setToolTip(QStringLiteral("Yupiiii"));
}

void Form1::Command4_Click() {
  IniciaPantallaTest();
  GeneraPregunta();
}

void Form1::Command5_Click(int Index) {
  if (Index == 1) {
    PuntosAmarillos();
    TerminaPantallaTest();
  } else if (Index == 0) {
    PuntosAmarillos();
    IniciaPantallaTest();
    GeneraPregunta();
  }
}

void Form1::IniciaPantallaTest() {
  ModoTest = 1;
  SegundosTest = 0;
  Image3.hide();
  for (tk::Control* c : PanelEdicion(*this))
    c->hide();
  for (int i = 0; i <= 4; ++i) Label5[i].show();
  Label5[4].setCaption(QStringLiteral("0"));
  for (int i = 0; i <= 3; ++i) Label2[i].show();
  Frame1.show();
  // Before the counters are reset: the owl greets the test with the percentage the
  // previous one ended at.
  if (Check1.value() == 1) MuestraBuho(1);
  Command5[0].show();
  Command5[1].show();
  PuntosAmarillos();

  NumPregunta = 0;
  Porcentaje = 0;
  Aciertos = 0;
  PreguntaActual = 0;
  Label5[2].setCaption(QStringLiteral("0"));
  Label5[3].setCaption(QStringLiteral("0"));
  // Link points are never asked and leave the picture for the whole test.
  for (int i = 0; i < MaxPuntos; ++i) {
    Preguntado[i] = 1;
    if (PPuntos[i].tag().toInt() == 1) PPuntos[i].hide();
  }
  const int n = std::min(List1.listCount(), 50);
  for (int i = 0; i < n; ++i) {
    NombresTest[i] = List1.list(i);
    Preguntado[i] = 0;
  }
}

void Form1::TerminaPantallaTest() {
  ModoTest = 0;
  Text1.setText(QString());
  Label5[0].setCaption(QString());
  for (int i = 1; i <= 4; ++i) Label5[i].hide();
  for (int i = 0; i <= 3; ++i) Label2[i].hide();
  Frame1.hide();
  Command5[0].hide();
  Command5[1].hide();
  for (tk::Control* c : PanelEdicion(*this))
    c->show();
  for (int i = 0; i <= UltimoPunto; ++i) {
    PPuntos[i].show();
    if (PPuntos[i].tag().toInt() == 1) PPuntos[i].setPicture(Pazul);
  }
}

void Form1::Timer1_Timer() {
  // The end of a test is known by the banner's words.
  if (ModoTest != 1 || Label5[0].caption() == RotuloFinalizado()) return;
  SegundosTest = SiguienteSegundo(SegundosTest);
  Label5[4].setCaption(QString::number(SegundosTest));
}
