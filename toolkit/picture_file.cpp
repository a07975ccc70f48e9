// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_file.h"

#include "comun/bounded_read.h"
#include "toolkit/jpeg_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <climits>

namespace tk {

namespace {
// Memory the system can give without swapping, in bytes.
qint64 availableMemory() {
  QFile meminfo(QStringLiteral("/proc/meminfo"));
  if (meminfo.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
      if (!line.startsWith("MemAvailable:")) continue;
      const QList<QByteArray> fields = line.simplified().split(' ');
      if (fields.size() >= 2) return fields[1].toLongLong() * 1024;
    }
  }
  return qint64(2) << 30;
}

PictureFile::Kind kindOf(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xD8")) return PictureFile::Jpeg;
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return PictureFile::Gif;
  return PictureFile::Other;
}

// The reader for these bytes. Naming the format when the header tells it spares
// loading and asking every image plugin of the system in turn.
void prepareReader(QImageReader& reader, const QByteArray& bytes) {
  QByteArray format;
  if (bytes.startsWith("\xFF\xD8"))
    format = "jpeg";
  else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
    format = "gif";
  else if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
    format = "png";
  if (format.isEmpty()) return;
  reader.setFormat(format);
  reader.setAutoDetectImageFormat(false);
}

QImage decodeWithQt(const QByteArray& bytes, QSize size) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  prepareReader(reader, bytes);
  reader.setAutoTransform(false);
  // Qt refuses pictures over 128 MB by default; scanned wall maps are larger.
  const qint64 decoded = qint64(size.width()) * size.height() * 4;
  QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(decoded / (1 << 20) + 16, INT_MAX)));
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}
}  // namespace

std::optional<PictureFile> readPictureFile(const QString& path, qint64 maxBytes) {
  // The file and the picture it holds must each fit in half of the free memory. A
  // gigabyte is far beyond the file of the largest picture a GIF or a JPEG the
  // screen can show holds, and reading that much of a file that never ends takes
  // seconds, where half the memory could take minutes.
  constexpr qint64 MaxFileBytes = qint64{1} << 30;
  const qint64 memory = availableMemory();
  comun::LecturaAcotada read = comun::leeArchivoAcotado(path, std::min({memory / 2, maxBytes, MaxFileBytes}));
  if (!read.leida()) return std::nullopt;
  PictureFile picture;
  picture.bytes = std::move(read.datos);
  picture.kind = kindOf(picture.bytes);
  if (picture.kind == PictureFile::Jpeg) {
    if (const auto header = readJpegHeader(picture.bytes)) {
      picture.size = header->size;
      picture.rowByRow = !header->progressive;
    }
  }
  // A GIF's size is its logical screen, which Qt's reader gives its pictures: read
  // here, the reader and its plugin wait for the decoding.
  if (picture.kind == PictureFile::Gif && picture.bytes.size() >= 10) {
    const auto byte = [&](int i) { return int(static_cast<unsigned char>(picture.bytes[i])); };
    picture.size = QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8);
  }
  if (!picture.size.isValid() || picture.size.isEmpty()) {
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    prepareReader(reader, picture.bytes);
    picture.size = reader.size();
  }
  if (!picture.size.isValid() || picture.size.isEmpty()) return std::nullopt;
  if (qint64(picture.size.width()) * picture.size.height() * 4 > memory / 2) return std::nullopt;
  return picture;
}

QImage decodePicture(const PictureFile& file) {
  if (file.kind == PictureFile::Jpeg) {
    QImage image = decodeJpeg(file.bytes);
    if (!image.isNull()) return image;
  }
  return decodeWithQt(file.bytes, file.size);
}

QImage readPicture(const QString& path) {
  const auto file = readPictureFile(path);
  return file ? decodePicture(*file) : QImage();
}

}  // namespace tk
