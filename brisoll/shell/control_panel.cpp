#include "brisoll/shell/form1.h"

#include <initializer_list>

namespace {
void Muestra(std::initializer_list<tk::Control*> controles, bool visible) {
  for (tk::Control* c : controles) c->setVisible(visible);
}
}  // namespace

void Form1::Command7_Click() {
  Image3.hide();
  const std::initializer_list<tk::Control*> edicion = {&Text1,    &Label1,   &Label3, &Label4, &Command1,
                                                       &Command2, &Command3, &Command4, &Command6, &List1,
                                                       &Drive1,   &Dir1,     &File1,  &Shape2, &Shape3};
  const std::initializer_list<tk::Control*> test = {&Label5[1], &Label5[2], &Label5[3], &Label5[4], &Label2[0],
                                                    &Label2[1], &Label2[2], &Label2[3], &Frame1,    &Command5[0],
                                                    &Command5[1]};
  bool ensancha = false;
  if (ModoTest == 0 && MandosNormal == 1) {
    Muestra(edicion, false);
    MandosNormal = 0;
    Command7.setCaption(QStringLiteral("Mostrar Mandos"));
    ensancha = true;
  } else if (ModoTest == 0 && MandosNormal == 0) {
    Muestra(edicion, true);
    MandosNormal = 1;
    Command7.setCaption(QStringLiteral("Ocultar Mandos"));
  } else if (ModoTest == 1 && MandosTest == 0) {
    Muestra(test, true);
    MandosTest = 1;
    Command7.setCaption(QStringLiteral("Ocultar Mandos"));
  } else if (ModoTest == 1 && MandosTest == 1) {
    Muestra(test, false);
    MandosTest = 0;
    Command7.setCaption(QStringLiteral("Mostrar Mandos"));
    ensancha = true;
  } else {
    return;
  }
  if (ensancha) {
    Picture1.setLeft(Shape2.left());
    HScroll1.setLeft(Shape2.left());
    Picture1.setWidth(Label1.width() + Picture1.width() + 300);
    HScroll1.setWidth(Picture1.width());
  } else {
    Picture1.setLeft(Label5[0].left());
    HScroll1.setLeft(Label5[0].left());
    Picture1.setWidth(Label5[0].width() - VScroll1.width());
    HScroll1.setWidth(Label5[0].width() - VScroll1.width());
  }
  CuadrarImage();
}
