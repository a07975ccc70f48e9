#include "brisoll/shell/form1.h"
#include "toolkit/application.h"
#include "toolkit/services.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Brisoll"));
  Form1 form;
  form.Form_Load();
  if (tk::programEnding()) return 0;
  return app.exec();
}
