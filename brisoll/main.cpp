// SPDX-License-Identifier: GPL-3.0-or-later
#include "aprendizaje/seguimiento.h"
#include "brisoll/orden_de_pagina_web.h"
#include "brisoll/orden_de_plataformas.h"
#include "brisoll/recuperacion.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/application.h"
#include "toolkit/interface_scale.h"
#include "toolkit/services.h"
#include "toolkit/session_end.h"
#include "toolkit/start_up.h"

namespace {
tk::ProgramAbout about() {
  return {
      QStringLiteral("brisoll"),
      QStringLiteral("Brisoll"),
      {QStringLiteral("Marca y nombra los puntos de un mapa o un dibujo (.jpg o .gif) y ponte a prueba con ellos."),
       QStringLiteral("Mark and name the points of a map or a picture (.jpg or .gif), then test yourself on them.")},
      {QStringLiteral("el dibujo que se abre al empezar, con sus puntos, o una lección .zip"),
       QStringLiteral("a picture to open at the start, with its points, or a lesson .zip")},
      {{{QStringLiteral("--exportar-pagina-web IMAGEN PAGINA.html"),
         QStringLiteral("--exportar-pagina-web PICTURE PAGE.html")},
        {QStringLiteral("guarda el dibujo, sus puntos y sus textos como una página web para los alumnos, y termina"),
         QStringLiteral("save the picture, its points and texts as a web page for pupils, and exit")}},
       {{QStringLiteral("--importar-resultados IMAGEN RESULTADOS.json..."),
         QStringLiteral("--importar-resultados PICTURE RESULTS.json...")},
        {QStringLiteral("guarda en el historial los resultados que los alumnos trajeron de esa página, y termina"),
         QStringLiteral("store in the history the results pupils brought back from that page, and exit")}},
       {{QStringLiteral("--exportar-clase IMAGEN CLASE.csv"), QStringLiteral("--exportar-clase PICTURE CLASS.csv")},
        {QStringLiteral("guarda la tabla de la clase en ese dibujo (primer intento) como CSV, y termina"),
         QStringLiteral("save the class's grid on that picture (first attempt) as CSV, and exit")}},
       {{QStringLiteral("--exportar-scorm IMAGEN PAQUETE.zip [APROBADO]"),
         QStringLiteral("--exportar-scorm PICTURE PACKAGE.zip [PASS]")},
        {QStringLiteral("guarda esa página web como un paquete SCORM 1.2 que aprueba con APROBADO por ciento (50 "
                        "si no se da), y termina"),
         QStringLiteral("save that web page as a SCORM 1.2 package passed at PASS per cent (50 if not given), "
                        "and exit")}},
       {{QStringLiteral("--exportar-moodle IMAGEN PREGUNTA.xml"),
         QStringLiteral("--exportar-moodle PICTURE QUESTION.xml")},
        {QStringLiteral("guarda el dibujo y sus puntos como una pregunta de Moodle de arrastrar marcadores, y termina"),
         QStringLiteral("save the picture and its points as a Moodle drag-and-drop markers question, and exit")}},
       {{QStringLiteral("--importar-moodle PREGUNTA.xml CARPETA"),
         QStringLiteral("--importar-moodle QUESTION.xml FOLDER")},
        {QStringLiteral("convierte las preguntas de arrastrar marcadores de Moodle en dibujos con sus puntos en "
                        "CARPETA, y termina"),
         QStringLiteral("turn Moodle drag-and-drop markers questions into pictures with their points in FOLDER, "
                        "and exit")}}}};
}
}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = brisoll::ordenDePaginaWeb(argc, argv)) return *status;
  if (const std::optional<int> status = brisoll::ordenDePlataforma(argc, argv)) return *status;
  // Before the application object, which needs a display: --help and --version need none.
  int exitStatus = 0;
  const std::optional<tk::StartRequest> request = tk::readCommandLine(argc, argv, about(), exitStatus);
  if (!request) return exitStatus;
  tk::Application app(argc, argv, QStringLiteral("Brisoll"));
  tk::prepareStart(*request);
  tk::useSavedInterfaceScale(brisoll::TamanoNecesario);
  brisoll::VentanaPrincipal form;
  brisoll::Recuperacion recuperacion(form);
  tk::onSessionEnd([&recuperacion] {
    recuperacion.archivo.writeNow();
    aprendizaje::Seguimiento::alTerminarSesion();
  });
  form.arranca();
  if (tk::programEnding()) return 0;
  recuperacion.ofrece();
  if (request->file.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ||
      request->file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
    form.leccion.abreLeccion(request->file);
  else if (!request->file.isEmpty())
    form.navegador.abreImagen(request->file);
  if (tk::programEnding()) return 0;
  const int status = app.exec();
  // Every way out of Brisoll asks about unsaved points first: the user chose to give them up.
  recuperacion.archivo.remove();
  return status;
}
