#include "brisoll/links/form4.h"

Form4::Form4() : tk::Form(QStringLiteral("Form4")) {
  setBorder(Sizable);
  setClientSize(6120, 3300);
  setCaption(QStringLiteral("Texto asociado al punto"));
  Text1.setGeometry(180, 180, 5775, 2175);
  Text1.setFont({QStringLiteral("MS Sans Serif"), 9.75, false});
  Command1.setGeometry(1680, 2640, 1275, 435);
  Command1.setCaption(QStringLiteral("Aceptar"));
  Command2.setGeometry(3165, 2640, 1275, 435);
  Command2.setCaption(QStringLiteral("Cancelar"));
  setTabOrder({&Text1, &Command2, &Command1});
}
