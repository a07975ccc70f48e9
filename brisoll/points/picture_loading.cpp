#include "brisoll/shell/main_window.h"
#include "common/points_file.h"
#include "toolkit/services.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstring>

namespace brisoll {

namespace {
void ErrorCarga() {
  tk::MsgBox(QStringLiteral("Error cargando archivo"), tk::Buttons::Ok, tk::Icon::Exclamation, QStringLiteral("Error"));
}

// A picture is at most 16384 x 16384 pixels (1 GiB in memory), as large as Qt's GIF
// reader goes: a small file declaring more (a decompression bomb) would hold the
// program for tens of seconds.
constexpr qint64 MaxPixeles = qint64(16384) * 16384;

uchar Byte(QByteArrayView d, qsizetype i) { return static_cast<uchar>(d[i]); }

// Walks the JPEG's segments to its end-of-image marker: a file cut short (half
// downloaded, say) has none, and would show with a grey band.
bool JpegCompleto(QByteArrayView d) {
  if (d.size() < 4 || Byte(d, 0) != 0xFF || Byte(d, 1) != 0xD8) return false;
  qsizetype i = 2;
  while (i + 1 < d.size()) {
    if (Byte(d, i) != 0xFF) return false;
    const uchar marca = Byte(d, i + 1);
    if (marca == 0xFF) {  // relleno
      ++i;
      continue;
    }
    i += 2;
    if (marca == 0xD9) return true;
    if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD8)) continue;  // sin longitud
    if (i + 1 >= d.size()) return false;
    const qsizetype longitud = (Byte(d, i) << 8) | Byte(d, i + 1);
    if (longitud < 2) return false;
    i += longitud;
    if (marca != 0xDA) continue;
    // The coded data runs to the next marker that is neither a stuffed zero nor a
    // restart. Megabytes of it are searched for 0xFF at memory speed.
    while (i + 1 < d.size()) {
      const void* ff = std::memchr(d.data() + i, 0xFF, static_cast<size_t>(d.size() - 1 - i));
      if (!ff) {
        i = d.size() - 1;
        break;
      }
      i = static_cast<const char*>(ff) - d.data();
      const uchar siguiente = Byte(d, i + 1);
      if (siguiente != 0 && siguiente != 0xFF && (siguiente < 0xD0 || siguiente > 0xD7)) break;
      ++i;
    }
  }
  return false;
}

// Walks the GIF's blocks to the end of its first image, the one shown: a file cut
// inside it would show a partly empty picture.
bool GifCompleto(QByteArrayView d) {
  const auto paleta = [&](uchar indicadores) {
    return (indicadores & 0x80) ? 3 * (qsizetype(2) << (indicadores & 7)) : 0;
  };
  // A chain of sub-blocks ends with an empty one.
  const auto saltaSubbloques = [&](qsizetype& i) {
    while (i < d.size() && Byte(d, i) != 0) i += Byte(d, i) + 1;
    if (i >= d.size()) return false;
    ++i;
    return true;
  };
  if (d.size() < 13) return false;
  qsizetype i = 13 + paleta(Byte(d, 10));
  while (i < d.size()) {
    if (Byte(d, i) == 0x21) {  // extension
      i += 2;
      if (!saltaSubbloques(i)) return false;
    } else if (Byte(d, i) == 0x2C) {  // image: descriptor, colours, code size, data
      if (i + 10 > d.size()) return false;
      i += 10 + paleta(Byte(d, i + 9)) + 1;
      return saltaSubbloques(i);
    } else {
      return false;  // the trailer, or anything else, before any image
    }
  }
  return false;
}

// Whether the file is a whole GIF or JPEG picture of a size the program opens. The
// content decides, not the name: a PNG named .gif is refused, and no other decoder
// ever sees the file.
bool GraficoAdmisible(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly) || archivo.size() > MaxPixeles * 4) return false;
  const QByteArray datos = archivo.readAll();
  if (archivo.error() != QFileDevice::NoError) return false;
  QBuffer memoria;
  memoria.setData(datos);
  memoria.open(QIODevice::ReadOnly);
  const QByteArray formato = QImageReader::imageFormat(&memoria);
  const bool completo = formato == "jpeg" ? JpegCompleto(datos) : formato == "gif" && GifCompleto(datos);
  if (!completo) return false;
  memoria.seek(0);
  const QSize tamano = QImageReader(&memoria, formato).size();
  return tamano.isValid() && qint64(tamano.width()) * tamano.height() <= MaxPixeles;
}
}  // namespace

void VentanaPrincipal::cargaImagen(const QString& archivo) {
  const QString extension = archivo.right(4).toUpper();
  if (extension != QLatin1String(".JPG") && extension != QLatin1String(".GIF")) {
    imagenActual = QString();
    return;
  }
  // The picture is decoded before anything changes: a picture that cannot be
  // shown leaves the old one, its points and their file name as they were.
  if (!GraficoAdmisible(archivo)) return ErrorCarga();
  const QImage decodificada = tk::readPicture(archivo);
  if (decodificada.isNull()) return ErrorCarga();

  imagenActual = archivo;
  for (int i = 0; i < maxPuntos; ++i) {
    marcadores[i].setPicture(bolaAmarilla);
    marcadores[i].hide();
  }
  imagen.setPicture(decodificada);
  encajaImagen();
  vaciaPuntos();

  const QString archivoPuntos = NombreArchivoPuntos(imagenActual);
  const QFileInfo info(archivoPuntos);
  if (info.exists() && !info.isHidden()) {
    QFile archivoLeido(archivoPuntos);
    if (!archivoLeido.open(QIODevice::ReadOnly) || info.isDir()) return ErrorCarga();
    const QByteArray datos = archivoLeido.readAll();
    archivoLeido.close();
    qsizetype pos = 0;
    for (int i = 0; i < maxPuntos; ++i) {
      RegistroPuntos registro;
      const LecturaPuntos lectura = LeeRegistroPuntos(datos, pos, registro);
      if (lectura == LecturaPuntos::Fin) break;
      if (lectura == LecturaPuntos::Danado) {
        // The points read so far stay, and the count says how many there are.
        cuentaPuntos.setCaption(QString::number(ultimoPunto + 1));
        return ErrorCarga();
      }
      if (registro.nombre.isEmpty()) continue;
      muestraPunto(registro.nombre, registro.x, registro.y);
    }
    listaPuntos.setListIndex(-1);
    cuentaPuntos.setCaption(QString::number(ultimoPunto + 1));
  }
  if (cajaNombre.visible()) cajaNombre.setFocus();
}

void VentanaPrincipal::muestraPunto(const QString& nombre, float x, int32_t y) {
  listaPuntos.addItem(nombre);
  const int k = ++ultimoPunto;
  puntos[k].nombre = nombre;
  puntos[k].x = x;
  puntos[k].y = y;
  colocaMarcador(k);
  marcadores[k].setTag(TagDeNombre(nombre));
  marcadores[k].setPicture(puntos[k].esEnlace() ? bolaAzul : bolaAmarilla);
  marcadores[k].show();
}

void VentanaPrincipal::vaciaPuntos() {
  for (int i = 0; i < maxPuntos; ++i) {
    puntos[i] = Punto{};
    marcadores[i].hide();
  }
  listaPuntos.clear();
  ultimoPunto = -1;
  cajaNombre.setText(QString());
  cuentaPuntos.setCaption(QStringLiteral("0"));
}

}  // namespace brisoll
