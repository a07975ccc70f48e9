#include "brisoll/links/links.h"
#include "brisoll/shell/form1.h"

void Form1::ConectaEnlaces() {
  for (int i = 0; i < MaxMarcadores; ++i) PPuntos[i].onDblClick = [this, i] { PPuntos_DblClick(i); };
  Text1.onDblClick = [this] { Text1_DblClick(); };
  Command6.onClick = [this] { Command6_Click(); };
  List1.onDblClick = [this] { List1_DblClick(); };

  form2.Command1.onClick = [this] { form2.Command1_Click(); };
  form2.onCloseRequest = [this] { return form2.Form_QueryUnload(); };

  form4.Command1.onClick = [this] { form4.Command1_Click(); };
  form4.Command2.onClick = [this] { form4.Command2_Click(); };
  form4.Text1.onChange = [this] { form4.Text1_Change(); };
  form4.onActivate = [this] { form4.Form_Activate(); };
  // No deactivation handler: leaving the editor for the main window keeps its
  // records, so that "Aceptar" on coming back writes the file it read.
  form4.onCloseRequest = [this] {
    form4.Command2_Click();
    return true;
  };
}

void Form1::PPuntos_MouseDown_Edicion(int Index, int Button) {
  if (Button == tk::RightButton) {
    if (PPuntos[Index].tag().toInt() != 0 || ModoTest != 0) return;
    PuntosAmarillos();
    Image3.hide();
    PPuntos[Index].setPicture(Projo);
    List1.setListIndex(Index);
    Label5[0].setCaption(List1.list(Index));
    EditarDefinicion();
  } else if (Button == tk::LeftButton && ModoTest == 0) {
    Image3.hide();
    PPuntos[Index].setPicture(Projo);
    List1.setListIndex(Index);
    const QString nombre = List1.list(Index);
    Label5[0].setCaption(nombre.startsWith(QLatin1Char('*')) ? RotuloDeMarcadorEnlace(nombre) : nombre);
  }
}
