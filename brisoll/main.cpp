#include "brisoll/shell/form1.h"
#include "toolkit/application.h"
#include "toolkit/services.h"
#include "toolkit/start_up.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Brisoll"));
  const std::optional<tk::StartRequest> request = tk::prepareStart();
  if (!request) return 2;
  Form1 form;
  form.Form_Load();
  if (tk::programEnding()) return 0;
  if (!request->file.isEmpty()) form.AbreImagen(request->file);
  if (tk::programEnding()) return 0;
  return app.exec();
}
