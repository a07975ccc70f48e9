#include "brisoll/shell/main_window.h"
#include "toolkit/application.h"
#include "toolkit/services.h"
#include "toolkit/start_up.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Brisoll"));
  const std::optional<tk::StartRequest> request = tk::prepareStart();
  if (!request) return 2;
  brisoll::VentanaPrincipal form;
  form.arranca();
  if (tk::programEnding()) return 0;
  if (!request->file.isEmpty()) form.abreImagen(request->file);
  if (tk::programEnding()) return 0;
  return app.exec();
}
