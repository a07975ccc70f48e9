#include "toolkit/picture_file.h"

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
  QImageReader reader(path);
  reader.setAutoTransform(false);
  // Qt refuses pictures over 128 MB by default; scanned wall maps are larger. The
  // limit follows the picture's own size, up to half of the free memory.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  if (bytes > availableMemory() / 2) return {};
  QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(bytes / (1 << 20) + 16, INT_MAX)));
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace tk
