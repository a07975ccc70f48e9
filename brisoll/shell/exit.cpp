#include "brisoll/shell/form1.h"

#include "toolkit/services.h"

namespace {
const QString PreguntaSalir = QStringLiteral("Hay cambios sin salvar ¿Salir de todos modos?");
}

int Form1::Avisa(const QString& Aviso) {
  return tk::MsgBox(Aviso, tk::Buttons::OkCancel, tk::Icon::None, QStringLiteral("Atención"));
}

void Form1::Command8_Click() {
  if (Cambios == 1 && Avisa(PreguntaSalir) == tk::ResultCancel) return;
  // No file stays open between events, so there is nothing to close here.
  Form_Unload();
}

// Closing by the title bar or Alt+F4 must not lose points silently either.
bool Form1::Form_QueryUnload() {
  if (Cambios == 1 && Avisa(PreguntaSalir) == tk::ResultCancel) return false;
  Form_Unload();
  return true;
}

void Form1::Form_Unload() {
  form2.hide();
  tk::services().endProgram();
}
