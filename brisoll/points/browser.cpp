#include "brisoll/shell/form1.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString PreguntaSeguir = QStringLiteral("Hay cambios sin salvar, ¿Seguir de todos modos?");
}

void Form1::File1_Click() {
  Image3.hide();
  if (Cambios == 1 && Avisa(PreguntaSeguir) == tk::ResultCancel) return;
  CargaGrafico(File1.fileName());
  Cambios = 0;
  Label5[0].setCaption(QString());
  // The user goes on choosing pictures from where the click was.
  File1.setFocus();
}

void Form1::AbreImagen(const QString& ruta) {
  const QFileInfo archivo(ruta);
  // A picture's points are named from its last four characters: the program opens
  // ".jpg" and ".gif" pictures only, and a file manager may offer it a ".jpeg".
  const QString final = archivo.fileName().right(4).toLower();
  if (final != QLatin1String(".jpg") && final != QLatin1String(".gif")) {
    tk::MsgBox(QStringLiteral("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation,
               QStringLiteral("Error"));
    return;
  }
  if (!Dir1.setPath(archivo.absolutePath()) || tk::normalFolder(File1.path()) != tk::normalFolder(archivo.absolutePath()))
    return;  // the user kept unsaved points where they were
  for (int i = 0; i < File1.listCount(); ++i) {
    if (File1.list(i) == archivo.fileName()) {
      File1.setListIndex(i);
      return File1_Click();
    }
  }
  // A picture the list hides (its name begins with ".") still opens, from its own folder.
  if (Cambios == 1 && Avisa(PreguntaSeguir) == tk::ResultCancel) return;
  QDir::setCurrent(archivo.absolutePath());
  CargaGrafico(archivo.fileName());
  Cambios = 0;
}

void Form1::Dir1_Change() {
  const QString anterior = File1.path();
  Image3.hide();
  Label5[0].setCaption(QString());
  if (Dir1.path() == File1.path()) return;
  if (Cambios == 1) {
    if (Avisa(PreguntaSeguir) == tk::ResultCancel) {
      Dir1.setPath(anterior);
      return;
    }
    Cambios = 0;
  }
  QDir::setCurrent(Dir1.path());
  File1.setPath(Dir1.path());
  Image1.clearPicture();
  VaciaPuntos();
  GraficoActual = QString();

  const QString unidad = tk::volumeRoot(Dir1.path());
  carpetaDeUnidad[unidad] = Dir1.path();
  // The folder list can climb out of a mounted volume; the drive list follows.
  if (Drive1.driveRoot() != unidad) {
    restaurandoUnidad = true;
    Drive1.setDrive(unidad);
    restaurandoUnidad = false;
  }
}

void Form1::Drive1_Change() {
  if (restaurandoUnidad) return;
  Image3.hide();
  Label5[0].setCaption(QString());
  const QString carpetaAnterior = Dir1.path();
  const QString unidadAnterior = tk::volumeRoot(carpetaAnterior);
  const QString unidad = Drive1.driveRoot();
  const auto vuelveALaAnterior = [&] {
    restaurandoUnidad = true;
    Drive1.setDrive(unidadAnterior);
    restaurandoUnidad = false;
  };

  carpetaDeUnidad[unidadAnterior] = carpetaAnterior;
  QString destino = carpetaDeUnidad.value(unidad, unidad);
  if (!QFileInfo(destino).isDir()) destino = unidad;
  if (!tk::volumeReady(unidad) || !Dir1.setPath(destino)) {
    // The picture on show keeps its points: nothing was left.
    tk::MsgBox(QStringLiteral("Error tratando de acceder a la unidad"), tk::Buttons::Ok, tk::Icon::Exclamation,
               QStringLiteral("Error"));
    return vuelveALaAnterior();
  }
  if (Dir1.path() == carpetaAnterior && tk::volumeRoot(destino) != unidadAnterior) {
    // The user kept the unsaved points: both lists stay where they were.
    return vuelveALaAnterior();
  }
  File1.setPath(Dir1.path());
  QDir::setCurrent(Dir1.path());
  VaciaPuntos();
}
