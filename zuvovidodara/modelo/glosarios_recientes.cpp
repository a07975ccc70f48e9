// SPDX-License-Identifier: GPL-3.0-or-later
#include "zuvovidodara/modelo/glosarios_recientes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThreadPool>

namespace zuvovidodara::modelo {

namespace {

const QString Clave = QStringLiteral("GlosariosRecientes");

QSettings Preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Zuvovidodara")); }

// The settings file is synced to the disk on every note, which would hold the window
// for milliseconds after each open and save. One thread for every window of the
// process keeps the notes in order, and any window's list waits for them all.
QThreadPool& anotaciones() {
  static QThreadPool* hilo = [] {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(1);
    return pool;
  }();
  return *hilo;
}

}  // namespace

GlosariosRecientes::~GlosariosRecientes() { anotaciones().waitForDone(); }

QStringList GlosariosRecientes::conArchivo(const QStringList& lista, const QString& archivo) {
  const QString ruta = QDir::cleanPath(QFileInfo(archivo).absoluteFilePath());
  QStringList nueva{ruta};
  for (const QString& otro : lista)
    if (QDir::cleanPath(otro) != ruta && nueva.size() < Maximo) nueva << otro;
  return nueva;
}

QStringList GlosariosRecientes::lista() const {
  // A note still on its way would be missing from the list.
  anotaciones().waitForDone();
  QStringList presentes;
  for (const QString& archivo : Preferencias().value(Clave).toStringList())
    if (QFileInfo(archivo).isFile()) presentes << archivo;
  return presentes;
}

QString GlosariosRecientes::ultimo() const {
  const QStringList presentes = lista();
  return presentes.isEmpty() ? QString() : presentes.first();
}

void GlosariosRecientes::anota(const QString& archivo) {
  // The path is made absolute now: the working folder may change before the note is written.
  const QString ruta = QFileInfo(archivo).absoluteFilePath();
  anotaciones().start([ruta] {
    QSettings preferencias = Preferencias();
    preferencias.setValue(Clave, conArchivo(preferencias.value(Clave).toStringList(), ruta));
  });
}

}  // namespace zuvovidodara::modelo
