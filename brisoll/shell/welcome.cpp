#include "brisoll/shell/form1.h"
#include "toolkit/services.h"

#include <QDir>

void Form1::Form3_Command1_Click() {
  form3.Existe = 0;
  form3.hide();
}

void Form1::Form3_Deactivate() {
  if (form3.Existe == 1 && form3.visible()) form3.activate();
}

void Form1::Form3_Command3_Click() {
  // Each step that fails is reported and the next one still runs.
  const auto falta = [] {
    tk::MsgBox(QStringLiteral("No se encuentra el archivo de inicio"), tk::Buttons::Ok, tk::Icon::Exclamation,
               QStringLiteral("Error"));
  };
  const QString sep = QDir::separator();
  if (!File1.setPath(File1.path() + sep + QStringLiteral("Demo"))) falta();
  if (!Dir1.setPath(File1.path())) falta();
  if (!QDir::setCurrent(File1.path())) falta();
  CargaGrafico(File1.path() + sep + QStringLiteral("Inicio.gif"));
  form3.Existe = 0;
  form3.hide();
}
