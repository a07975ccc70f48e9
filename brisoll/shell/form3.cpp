#include "brisoll/shell/form3.h"

Form3::Form3() : tk::Form(QStringLiteral("Form3")) {
  setBorder(NoBorder);
  setBackColor(QColor(192, 192, 192));
  setClientSize(8550, 5250);
  setModal(true);
  Picture1.setGeometry(105, 120, 8325, 5010);
  Imagen.loadPicture(QStringLiteral(":/assets/bienvenida.gif"));
  const QColor gris(192, 192, 192);
  Command1.setGeometry(4830, 3555, 1485, 390);
  Command1.setCaption(QStringLiteral("Aceptar"));
  Command1.setBackColor(gris);
  Command3.setGeometry(6480, 3555, 1485, 390);
  Command3.setCaption(QStringLiteral("Información"));
  Command3.setBackColor(gris);
}

void Form3::Form_Load() { Existe = 1; }
