#include "definiciones/form1.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Zuvovidodara"));
  Form1 form;
  form.Form_Load();
  form.show();
  return app.exec();
}
