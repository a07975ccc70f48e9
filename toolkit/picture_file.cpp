#include "toolkit/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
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
}  // namespace

QImage readPicture(const QString& path) {
  // The file is read once and decoded from memory, so that the size checked below
  // is that of the very bytes decoded, whatever happens to the file meanwhile; the
  // file itself must fit in the same half of the free memory.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 memory = availableMemory();
  if (file.size() > memory / 2) return {};
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {};
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(false);
  // Qt refuses pictures over 128 MB by default; scanned wall maps are larger. The
  // limit follows the picture's own size, up to half of the free memory.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  const qint64 decoded = qint64(size.width()) * size.height() * 4;
  if (decoded > memory / 2) return {};
  QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(decoded / (1 << 20) + 16, INT_MAX)));
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace tk
