#include "brisoll/points/points_file.h"
#include "brisoll/shell/form1.h"
#include "toolkit/services.h"

#include <QFile>
#include <QFileInfo>

namespace {
void ErrorCarga() {
  tk::MsgBox(QStringLiteral("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Error"));
}
}  // namespace

void Form1::CargaGrafico(const QString& ArchivoG) {
  const QString extension = ArchivoG.right(4).toUpper();
  if (extension != QLatin1String(".JPG") && extension != QLatin1String(".GIF")) {
    GraficoActual = QString();
    return;
  }
  // The picture is decoded before anything changes: a picture that cannot be
  // shown leaves the old one, its points and their file name as they were.
  const QImage imagen = tk::readPicture(ArchivoG);
  if (imagen.isNull()) return ErrorCarga();

  GraficoActual = ArchivoG;
  for (int i = 0; i < MaxPuntos; ++i) {
    PPuntos[i].setPicture(Pamarillo);
    PPuntos[i].hide();
  }
  Image1.setPicture(imagen);
  EncajaImagen();
  VaciaPuntos();

  const QString archivoPuntos = NombreArchivoPuntos(GraficoActual);
  const QFileInfo info(archivoPuntos);
  if (info.exists() && !info.isHidden()) {
    QFile archivo(archivoPuntos);
    if (!archivo.open(QIODevice::ReadOnly) || info.isDir()) return ErrorCarga();
    const QByteArray datos = archivo.readAll();
    archivo.close();
    qsizetype pos = 0;
    for (int i = 0; i < MaxPuntos; ++i) {
      RegistroPuntos registro;
      const LecturaPuntos lectura = LeeRegistroPuntos(datos, pos, registro);
      if (lectura == LecturaPuntos::Fin) break;
      if (lectura == LecturaPuntos::Danado) {
        // The points read so far stay, and the count says how many there are.
        Label4.setCaption(QString::number(UltimoPunto + 1));
        return ErrorCarga();
      }
      if (registro.nombre.isEmpty()) continue;
      List1.addItem(registro.nombre);
      const int k = ++UltimoPunto;
      PuntoX[k] = registro.x;
      PuntoY[k] = registro.y;
      ColocaMarcador(k);
      PPuntos[k].setTag(TagDeNombre(registro.nombre));
      PPuntos[k].setPicture(PPuntos[k].tag() == QLatin1String("1") ? Pazul : Pamarillo);
      PPuntos[k].show();
    }
    List1.setListIndex(-1);
    Label4.setCaption(QString::number(UltimoPunto + 1));
  }
  if (Text1.visible()) Text1.setFocus();
}

void Form1::VaciaPuntos() {
  for (int i = 0; i < MaxPuntos; ++i) {
    PuntoX[i] = 0;
    PuntoY[i] = 0;
    PPuntos[i].hide();
  }
  List1.clear();
  UltimoPunto = -1;
  Text1.setText(QString());
  Label4.setCaption(QStringLiteral("0"));
}
