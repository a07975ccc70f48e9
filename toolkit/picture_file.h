// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <limits>
#include <optional>

namespace tk {

// A picture file read into memory once: its checks and its decoding work on these
// very bytes, whatever happens to the file meanwhile.
struct PictureFile {
  enum Kind { Jpeg, Gif, Other };
  QByteArray bytes;
  Kind kind = Other;
  QSize size;
  // A JPEG that can be decoded and shown a part at a time.
  bool rowByRow = false;
};

// The file's bytes and what its header says, when it is a picture of at most
// `maxBytes` that this machine has the memory to decode.
std::optional<PictureFile> readPictureFile(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max());

// The whole picture, or a null image. JPEG goes through libjpeg-turbo straight into
// the format the screen paints; the rest through Qt's readers.
QImage decodePicture(const PictureFile& file);

// Reads and decodes a GIF or JPEG file, however large, as long as the machine has
// the memory for it; a null image when it cannot.
QImage readPicture(const QString& path);

}  // namespace tk
