// SPDX-License-Identifier: GPL-3.0-or-later
#include "brisoll/orden_de_pagina_web.h"

#include "brisoll/preferencias.h"
#include "brisoll/texto.h"
#include "comun/lamina.h"
#include "historial/history.h"
#include "paginaweb/class_grid.h"
#include "paginaweb/lesson_page.h"
#include "paginaweb/results_import.h"
#include "toolkit/start_up.h"
#include "translations/catalogues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace brisoll {

namespace {

// Appends a newline, converts the line to the local 8-bit encoding and writes it without flushing.
void escribe(std::FILE* salida, const QString& texto) {
  std::fputs((texto + QLatin1Char('\n')).toLocal8Bit().constData(), salida);
}

// Status 2 means wrong usage, 1 means the export failed, and 0 means it succeeded; links left out
// of the page are only warned about.
int exportaPagina(const QStringList& argumentos) {
  if (argumentos.size() != 2) {
    escribe(stderr, Texto::tr("uso: brisoll --exportar-pagina-web IMAGEN PAGINA.html"));
    return 2;
  }
  QStringList fuera;
  // The same tolerance lookup as the window's export is used, so the script makes the same page.
  const QString error = paginaweb::exportaPagina(argumentos[0], argumentos[1], &fuera, toleranciaDe);
  if (!error.isEmpty()) {
    escribe(stderr, error);
    return 1;
  }
  for (const QString& enlace : fuera) escribe(stderr, Texto::tr("enlace fuera de la página: %1").arg(enlace));
  return 0;
}

// The first argument is the picture; every later argument is a results file, and at least one is
// needed.
int importaResultados(const QStringList& argumentos) {
  if (argumentos.size() < 2) {
    escribe(stderr, Texto::tr("uso: brisoll --importar-resultados IMAGEN RESULTADOS.json..."));
    return 2;
  }
  // The absolute path, not the one typed, is what reaches the history and the points lookup.
  const QString imagen = QFileInfo(argumentos[0]).absoluteFilePath();
  // A folder is caught before the missing-file check, so the message says which it is.
  if (QFileInfo(imagen).isDir()) {
    escribe(stderr, Texto::tr("%1 es una carpeta, no una imagen.").arg(argumentos[0]));
    return 1;
  }
  if (!QFileInfo(imagen).isFile()) {
    escribe(stderr, Texto::tr("No se encuentra la imagen %1.").arg(argumentos[0]));
    return 1;
  }
  historial::Historial historia;
  const paginaweb::InformeDeImportacion informe =
      paginaweb::importaResultados(historia, imagen, comun::Lamina::deImagen(imagen).nombresPreguntables(),
                                   paginaweb::archivosDeResultados(argumentos.mid(1)));
  // The report goes to stdout only when no result was refused and the history raised no error;
  // otherwise it goes to stderr and the status is 1.
  escribe(informe.rechazados.isEmpty() && informe.errorHistorial.isEmpty() ? stdout : stderr,
          paginaweb::textoDeInforme(informe));
  return informe.rechazados.isEmpty() && informe.errorHistorial.isEmpty() ? 0 : 1;
}

// The class's grid on the first attempt, as the class window exports it.
int exportaClase(const QStringList& argumentos) {
  if (argumentos.size() != 2) {
    escribe(stderr, Texto::tr("uso: brisoll --exportar-clase IMAGEN CLASE.csv"));
    return 2;
  }
  const QString imagen = QFileInfo(argumentos[0]).absoluteFilePath();
  if (!QFileInfo(imagen).isFile()) {
    escribe(stderr, Texto::tr("No se encuentra la imagen %1.").arg(argumentos[0]));
    return 1;
  }
  const QStringList nombres = comun::Lamina::deImagen(imagen).nombresPreguntables();
  historial::Historial historia;
  // Pupils' runs are fetched for this picture and the fingerprint of its current askable names,
  // and the grid is laid out over those names and the points' positions.
  const paginaweb::RejillaDeClase rejilla(historia.ejecucionesDeAlumnos(imagen, historial::huellaDe(nombres)), nombres,
                                          paginaweb::posicionesDePuntos(imagen));
  // QSaveFile replaces the target only on commit, so a failed open or write leaves any earlier CSV
  // as it was.
  QSaveFile archivo(argumentos[1]);
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(rejilla.csv()) < 0 || !archivo.commit()) {
    escribe(stderr, Texto::tr("No se ha podido guardar «%1»: %2").arg(argumentos[1], archivo.errorString()));
    return 1;
  }
  escribe(stdout, Texto::tr("%1 alumnos, %2 puntos.").arg(rejilla.filas().size()).arg(rejilla.columnas().size()));
  return 0;
}

}  // namespace

std::optional<int> ordenDePaginaWeb(int argc, char** argv) {
  // With no command, or with a first argument that is not one of the three commands, this returns
  // before any application object exists, and the caller starts normally.
  if (argc < 2) return std::nullopt;
  const QString orden = QString::fromLocal8Bit(argv[1]);
  if (orden != QLatin1String("--exportar-pagina-web") && orden != QLatin1String("--importar-resultados") &&
      orden != QLatin1String("--exportar-clase"))
    return std::nullopt;
  // The history's folder and its database driver need the application's name and object.
  QCoreApplication aplicacion(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Brisoll"));
  // The page and the import's report speak the language the windows would.
  translations::installTranslations(aplicacion, tk::userLanguage());
  // arguments() comes from the application object; mid(2) drops the program name and the command.
  const QStringList argumentos = QCoreApplication::arguments().mid(2);
  if (orden == QLatin1String("--exportar-clase")) return exportaClase(argumentos);
  // Any command left at this point is "--importar-resultados".
  return orden == QLatin1String("--exportar-pagina-web") ? exportaPagina(argumentos) : importaResultados(argumentos);
}

}  // namespace brisoll
