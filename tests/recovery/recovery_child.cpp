// SPDX-License-Identifier: GPL-3.0-or-later
// A program that makes one unsaved change, as a user would, and then waits to be
// killed: the recovery tests end it the hard way and look at what it left.
//
//   recovery_child brisoll <work folder> <recovery folder>
//     opens mapa.jpg of the work folder and adds the point "Toledo";
//   recovery_child zuvovidodara <work folder> <recovery folder>
//     opens glosario.def of the work folder and adds the entry "Toledo".
// It prints "cambiado" once the change is made.

#include "brisoll/recuperacion.h"
#include "brisoll/ventana_principal.h"
#include "toolkit/application.h"
#include "toolkit/session_end.h"
#include "toolkit/testing/fake_services.h"
#include "zuvovidodara/recuperacion_glosario.h"
#include "zuvovidodara/ventana_glosario.h"

#include <QDir>
#include <cstdio>

namespace {

void anuncia() {
  std::puts("cambiado");
  std::fflush(stdout);
}

int cambiaPuntos(const QString& trabajo, const QString& carpeta, tk::Application& app) {
  tktest::FakeServices servicios;
  brisoll::VentanaPrincipal form;
  servicios.whileWaiting = [&form] { form.bienvenida.alPulsarAceptar(); };
  brisoll::Recuperacion recuperacion(form, carpeta);
  tk::onSessionEnd([&recuperacion] { recuperacion.archivo.writeNow(); });
  form.arranca();
  form.navegador.abreImagen(QDir(trabajo).filePath(QStringLiteral("mapa.jpg")));
  form.edicion.cajaNombre.setText(QStringLiteral("Toledo"));
  form.alPulsarImagen(tk::LeftButton, 0, 450, 300);
  form.edicion.alPulsarAnadir();
  anuncia();
  return app.exec();
}

int cambiaGlosario(const QString& trabajo, const QString& carpeta, tk::Application& app) {
  tktest::FakeServices servicios;
  zuvovidodara::VentanaGlosario form;
  zuvovidodara::RecuperacionGlosario recuperacion(form, carpeta);
  tk::onSessionEnd([&recuperacion] { recuperacion.archivo.writeNow(); });
  form.carga();
  form.show();
  form.abreGlosario(QDir(trabajo).filePath(QStringLiteral("glosario.def")));
  form.cajaTermino.setText(QStringLiteral("Toledo"));
  form.cajaDefinicion.setText(QStringLiteral("Imperial"));
  form.alPulsarAnadir();
  anuncia();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const QString programa = QString::fromLocal8Bit(argv[1]);
  const QString trabajo = QString::fromLocal8Bit(argv[2]);
  const QString carpeta = QString::fromLocal8Bit(argv[3]);
  tk::Application app(
      argc, argv, programa == QLatin1String("brisoll") ? QStringLiteral("Brisoll") : QStringLiteral("Zuvovidodara"));
  QDir::setCurrent(trabajo);
  return programa == QLatin1String("brisoll") ? cambiaPuntos(trabajo, carpeta, app)
                                              : cambiaGlosario(trabajo, carpeta, app);
}
