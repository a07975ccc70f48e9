#include "definiciones/glossary_window.h"
#include "toolkit/application.h"
#include "toolkit/start_up.h"

int main(int argc, char** argv) {
  tk::Application app(argc, argv, QStringLiteral("Zuvovidodara"));
  const std::optional<tk::StartRequest> request = tk::prepareStart();
  if (!request) return 2;
  zuvovidodara::VentanaGlosario form;
  form.carga();
  form.show();
  if (!request->file.isEmpty()) form.abreGlosario(request->file);
  return app.exec();
}
