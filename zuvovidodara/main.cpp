// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/seguimiento.h"
#include "toolkit/application.h"
#include "toolkit/interface_scale.h"
#include "toolkit/session_end.h"
#include "toolkit/start_up.h"
#include "zuvovidodara/recuperacion_glosario.h"
#include "zuvovidodara/ventana_glosario.h"

namespace {
tk::ProgramAbout about() {
  return {QStringLiteral("definiciones"),
          QStringLiteral("Zuvovidodara"),
          {QStringLiteral("Escribe glosarios de términos con sus definiciones y practica con ellos."),
           QStringLiteral("Write glossaries of terms with their definitions, and practise on them.")},
          {QStringLiteral("el glosario (.def, .kvtml, .csv, .tsv, .txt) que se abre al empezar"),
           QStringLiteral("a glossary (.def, .kvtml, .csv, .tsv, .txt) to open at the start")}};
}
}  // namespace

int main(int argc, char** argv) {
  // Before the application object, which needs a display: --help and --version need none.
  int exitStatus = 0;
  const std::optional<tk::StartRequest> request = tk::readCommandLine(argc, argv, about(), exitStatus);
  if (!request) return exitStatus;
  tk::Application app(argc, argv, QStringLiteral("Zuvovidodara"));
  tk::prepareStart(*request);
  tk::useSavedInterfaceScale(zuvovidodara::TamanoNecesario);
  zuvovidodara::VentanaGlosario form;
  zuvovidodara::RecuperacionGlosario recuperacion(form);
  tk::onSessionEnd([&recuperacion] {
    recuperacion.archivo.writeNow();
    aprendizaje::Seguimiento::alTerminarSesion();
  });
  form.carga();
  form.show();
  if (!request->file.isEmpty()) form.abreGlosario(request->file);
  // After the file named, which is safe on disk: a restored glossary is never replaced unasked.
  recuperacion.ofrece();
  const int status = app.exec();
  // "Salir" asks nothing, so an unsaved glossary stays in its copy for the next start.
  recuperacion.archivo.writeNow();
  return status;
}
