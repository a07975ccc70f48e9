// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hostile files and failing disks: the main window in a folder of its own, small
// file systems mounted for the test (the tests run as root, which ignores permission
// bits), and pictures made to order.

#include "../brisoll/ventana_principal_fixture.h"
#include "comun/windows1252.h"

#include <sys/mount.h>
#include <QBuffer>
#include <QDir>
#include <QImage>

// A small tmpfs at `folder` for one test: made read-only or filled to the last byte
// on demand, and gone with the object.
class SmallDisk {
 public:
  SmallDisk(const QString& folder, int kilobytes) : folder_(folder) {
    QDir().mkpath(folder_);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    QDir().rmdir(folder_);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  QString path(const QString& name) const { return QDir(folder_).filePath(name); }

  bool makeReadOnly() {
    return ::mount("tmpfs", QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  // Writes until the file system refuses another byte.
  void fill() {
    QFile filler(path(QStringLiteral("relleno")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    while (filler.write("x", 1) > 0) {
    }
  }

 private:
  QString folder_;
  bool mounted_ = false;
};

namespace hostile {

// A JPEG with something in it, so that most of its bytes are coded picture data.
inline QByteArray jpegBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

inline QByteArray pngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::yellow);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

inline QByteArray gifBytes() {
  QFile file(QStringLiteral(":/assets/bienvenida.gif"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture's own header says it is width x height; its data stay as small as
// they were: a decompression bomb.
inline QByteArray jpegDeclaring(int width, int height) {
  QByteArray bytes = jpegBytes(16, 16);
  const qsizetype frame = bytes.indexOf("\xFF\xC0");
  bytes[frame + 5] = char(height >> 8);
  bytes[frame + 6] = char(height & 0xFF);
  bytes[frame + 7] = char(width >> 8);
  bytes[frame + 8] = char(width & 0xFF);
  return bytes;
}

// The smallest GIF: one black pixel, whatever size its header declares.
inline QByteArray gifDeclaring(int width, int height) {
  const auto word = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
  return "GIF89a" + word(width) + word(height) + QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9) + "," + word(0) +
         word(0) + word(width) + word(height) + QByteArray(1, '\0') + QByteArray("\x02\x02\x44\x01\x00;", 6);
}

}  // namespace hostile

#include "zuvovidodara/ventana_glosario.h"

// As a user adds a glossary entry: the term, Enter, the definition, Enter.
inline void addEntry(zuvovidodara::VentanaGlosario& glossary, const QString& term, const QString& definition) {
  tktest::type(glossary.cajaTermino, term);
  tktest::pressEnter(glossary.cajaTermino);
  tktest::type(glossary.cajaDefinicion, definition);
  tktest::pressEnter(glossary.cajaDefinicion);
}
