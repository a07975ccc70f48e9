// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/orden_de_plataformas.h"

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "intercambio/moodle_question.h"
#include "intercambio/scorm_package.h"
#include "paginaweb/lesson_page.h"
#include "toolkit/start_up.h"
#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace brisoll {

namespace {

// Appends a newline, converts the line to the local 8-bit encoding and writes it without flushing.
void escribeLinea(std::FILE* salida, const QString& texto) {
  std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), salida);
}

int exportaScorm(const QStringList& argumentos) {
  // Takes the picture and the package, plus an optional third argument, the pass mark.
  if (argumentos.size() < 2 || argumentos.size() > 3) {
    escribeLinea(stderr, Texto::tr("uso: brisoll --exportar-scorm IMAGEN PAQUETE.zip [APROBADO]"));
    return 2;
  }
  // Without a third argument, the pass mark is intercambio::AprobadoPorDefecto.
  int aprobado = intercambio::AprobadoPorDefecto;
  if (argumentos.size() == 3) {
    bool numero = false;
    // "70" gives 70; "70%" or "abc" fails the conversion, and "-5" or "101" is out of range, and
    // each of these ends with status 2.
    aprobado = argumentos[2].toInt(&numero);
    if (!numero || aprobado < 0 || aprobado > 100) {
      escribeLinea(
          stderr,
          Texto::tr("APROBADO es el porcentaje que aprueba, un número entero de 0 a 100, no «%1».").arg(argumentos[2]));
      return 2;
    }
  }
  QStringList fuera;
  // A failed export gives status 1; links left outside the page are printed as warnings and still
  // give status 0.
  const QString error = exportaPaqueteScorm(argumentos[0], argumentos[1], aprobado, &fuera);
  if (!error.isEmpty()) {
    escribeLinea(stderr, error);
    return 1;
  }
  for (const QString& enlace : fuera) escribeLinea(stderr, Texto::tr("enlace fuera de la página: %1").arg(enlace));
  return 0;
}

int exportaMoodle(const QStringList& argumentos) {
  if (argumentos.size() != 2) {
    escribeLinea(stderr, Texto::tr("uso: brisoll --exportar-moodle IMAGEN PREGUNTA.xml"));
    return 2;
  }
  // The same absolute path names the picture both for the export and for its tolerance setting.
  const QString imagen = QFileInfo(argumentos[0]).absoluteFilePath();
  QStringList avisos;
  const QString error = intercambio::exportaAMoodle(imagen, argumentos[1], toleranciaDe(imagen), &avisos);
  // The warnings are printed before the error is checked, so they appear even when the export then
  // fails.
  for (const QString& aviso : avisos) escribeLinea(stderr, aviso);
  if (!error.isEmpty()) {
    escribeLinea(stderr, error);
    return 1;
  }
  return 0;
}

int importaMoodle(const QStringList& argumentos) {
  if (argumentos.size() != 2) {
    escribeLinea(stderr, Texto::tr("uso: brisoll --importar-moodle PREGUNTA.xml CARPETA"));
    return 2;
  }
  // A folder that does not exist yet passes this check and is left to the import; an existing path
  // that is not a folder is a usage error.
  if (QFileInfo(argumentos[1]).exists() && !QFileInfo(argumentos[1]).isDir()) {
    escribeLinea(stderr, Texto::tr("%1 no es una carpeta.").arg(argumentos[1]));
    return 2;
  }
  const intercambio::ImportacionDeMoodle importacion = importaPreguntasMoodle(argumentos[0], argumentos[1]);
  // Warnings and each imported picture are printed before the error is checked, so a partial
  // import still lists what it wrote.
  for (const QString& aviso : importacion.avisos) escribeLinea(stderr, aviso);
  for (const QString& imagen : importacion.imagenes)
    escribeLinea(stdout, Texto::tr("imagen importada: %1").arg(imagen));
  if (!importacion.error.isEmpty()) {
    escribeLinea(stderr, importacion.error);
    return 1;
  }
  return 0;
}

}  // namespace

// The lesson is gathered from the picture, and each of its pictures gets its saved tolerance and
// the pass mark. A null `fuera` skips the report of links left out.
QString exportaPaqueteScorm(const QString& imagen, const QString& zip, int aprobado, QStringList* fuera) {
  paginaweb::LeccionDePagina leccion = paginaweb::reuneLeccion(imagen);
  if (!leccion.error.isEmpty()) return leccion.error;
  for (paginaweb::ImagenDePagina& i : leccion.imagenes) i.tolerancia = toleranciaDe(i.ruta);
  leccion.aprobado = aprobado;
  if (fuera) *fuera << leccion.fuera;
  intercambio::PaqueteScorm paquete;
  // The lesson's first picture gives the package its identifier and title.
  const paginaweb::ImagenDePagina& principal = leccion.imagenes.constFirst();
  // The same picture and points make the same package: a platform updates it in place.
  paquete.identificador = QStringLiteral("brisoll.") + principal.huella.left(16);
  paquete.titulo = QFileInfo(principal.archivo).completeBaseName();
  paquete.aprobado = aprobado;
  // The page is written only after the tolerances and the pass mark are set on `leccion`, so both
  // go into it.
  paquete.pagina = paginaweb::escribePagina(leccion);
  return intercambio::escribePaqueteScorm(zip, paquete);
}

// `radios` is read in step with `imagenes`. A radius from 1 up to ToleranciaMaxima becomes that
// picture's stored tolerance; a radius of 0, or one above the maximum, stores nothing and keeps
// any earlier setting.
intercambio::ImportacionDeMoodle importaPreguntasMoodle(const QString& xml, const QString& carpeta) {
  intercambio::ImportacionDeMoodle importacion = intercambio::importaDeMoodle(xml, carpeta);
  for (qsizetype i = 0; i < importacion.imagenes.size(); ++i)
    if (importacion.radios[i] > 0 && importacion.radios[i] <= ToleranciaMaxima)
      preferencias().setValue(claveTolerancia(importacion.imagenes[i]), importacion.radios[i]);
  return importacion;
}

std::optional<int> ordenDePlataforma(int argc, char** argv) {
  // With no command, or with an unknown one, this returns before any application object is built,
  // and the caller goes on to the next check or to the window.
  if (argc < 2) return std::nullopt;
  const QString orden = QString::fromLocal8Bit(argv[1]);
  if (orden != QLatin1String("--exportar-scorm") && orden != QLatin1String("--exportar-moodle") &&
      orden != QLatin1String("--importar-moodle"))
    return std::nullopt;
  // The settings' blank-map tolerances need the application's name and object.
  QCoreApplication aplicacion(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Brisoll"));
  translations::installTranslations(aplicacion, tk::userLanguage());
  const QStringList argumentos = QCoreApplication::arguments().mid(2);
  if (orden == QLatin1String("--exportar-scorm")) return exportaScorm(argumentos);
  if (orden == QLatin1String("--exportar-moodle")) return exportaMoodle(argumentos);
  // Any command left at this point is "--importar-moodle".
  return importaMoodle(argumentos);
}

}  // namespace brisoll
