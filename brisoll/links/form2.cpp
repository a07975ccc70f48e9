#include "brisoll/links/form2.h"

Form2::Form2() : tk::Form(QStringLiteral("Form2")) {
  setBorder(FixedDialog);
  setClientSize(6255, 3195);
  Text1.setGeometry(240, 120, 5775, 2175);
  Text1.setReadOnly(true);
  Command1.setGeometry(2160, 2520, 1935, 495);
  Command1.setCaption(QStringLiteral("Aceptar"));
}

void Form2::Muestra() {
  if (descargado_) centre();
  descargado_ = false;
  show();
}

void Form2::Command1_Click() {
  Text1.setText(QString());
  hide();
}

bool Form2::Form_QueryUnload() {
  Text1.setText(QString());
  descargado_ = true;
  return true;
}
