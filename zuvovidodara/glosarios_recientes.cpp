#include "zuvovidodara/glosarios_recientes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zuvovidodara {

namespace {

const QString Clave = QStringLiteral("GlosariosRecientes");

QSettings Preferencias() { return QSettings(QStringLiteral("Brisoll"), QStringLiteral("Zuvovidodara")); }

}  // namespace

QStringList GlosariosRecientes::conArchivo(const QStringList& lista, const QString& archivo) {
  const QString ruta = QDir::cleanPath(QFileInfo(archivo).absoluteFilePath());
  QStringList nueva{ruta};
  for (const QString& otro : lista)
    if (QDir::cleanPath(otro) != ruta && nueva.size() < Maximo) nueva << otro;
  return nueva;
}

QStringList GlosariosRecientes::lista() const {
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
  QSettings preferencias = Preferencias();
  preferencias.setValue(Clave, conArchivo(preferencias.value(Clave).toStringList(), archivo));
}

}  // namespace zuvovidodara
