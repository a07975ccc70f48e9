// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One pixel, transparent: the smallest GIF with a transparent colour.
const QByteArray TransparentGif =
    QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000000100010000020144003b");

}  // namespace

// Each row writes one file into a temporary folder, reads it back with tk::readPicture, and checks
// the decoded size and, when a picture came back, its alpha. Several rows give a file an extension
// that disagrees with its contents, and the expected result follows the contents in every such
// row.
TEST(PictureFile, DecodesWhatTheBytesHoldOrNothing) {
  enum Kind { Bytes, Jpeg40x30, Png16x8, Bmp16x8, Folder, Missing };
  struct Row {
    const char* name;
    const char* fileName;
    Kind kind;
    QByteArray bytes;  // of a file of Bytes
    QSize size;        // invalid: no picture
    bool transparent;
  };
  const Row rows[] = {
      {"GIF with a transparent colour", "bola.gif", Bytes, TransparentGif, QSize(1, 1), true},
      {"JPEG", "mapa.jpg", Jpeg40x30, {}, QSize(40, 30), false},
      {"JPEG named .gif: the bytes decide", "mapa.gif", Jpeg40x30, {}, QSize(40, 30), false},
      {"GIF named .jpg", "bola.jpg", Bytes, TransparentGif, QSize(1, 1), true},
      {"PNG named .gif", "plano.gif", Png16x8, {}, QSize(16, 8), true},
      {"BMP, a format the header does not name", "plano.bmp", Bmp16x8, {}, QSize(16, 8), false},
      {"GIF header and nothing else", "corta.gif", Bytes, "GIF89a", QSize(), false},
      {"GIF whose size reads but whose data does not", "rota.gif", Bytes,
       QByteArray("GIF89a\x02\x00\x02\x00", 10) + "basura", QSize(), false},
      {"empty file", "vacio.gif", Bytes, {}, QSize(), false},
      {"text named .jpg", "notas.jpg", Bytes, "no es una imagen", QSize(), false},
      {"a folder", "carpeta.jpg", Folder, {}, QSize(), false},
      {"missing", "nada.jpg", Missing, {}, QSize(), false},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = folder.filePath(QString::fromLatin1(row.fileName));
    // Raw bytes, pictures saved by Qt, a folder under the file's name, or no file at all for
    // Missing.
    switch (row.kind) {
      case Bytes: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.bytes);
        break;
      }
      case Jpeg40x30: {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The format is given explicitly, so "mapa.gif" still receives JPEG bytes.
        ASSERT_TRUE(image.save(path, "JPG"));
        break;
      }
      case Png16x8:
      case Bmp16x8: {
        // The PNG is ARGB and filled transparent, so it must come back with alpha and a zero alpha
        // at the first pixel; the BMP is opaque RGB.
        QImage image(16, 8, row.kind == Png16x8 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(row.kind == Png16x8 ? Qt::transparent : Qt::darkBlue);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Saving through a QFile with a named format keeps the ".gif" suffix of the PNG row from
        // choosing the encoder.
        ASSERT_TRUE(image.save(&file, row.kind == Png16x8 ? "PNG" : "BMP"));
        break;
      }
      case Folder:
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(row.fileName)));
        break;
      case Missing:
        break;
    }
    const QImage picture = tk::readPicture(path);
    EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), row.size);
    // Without a picture there is no alpha to check.
    if (picture.isNull()) continue;
    EXPECT_EQ(picture.hasAlphaChannel(), row.transparent);
    // Only transparent rows check the first pixel: alpha zero shows the transparent colour was
    // kept rather than flattened to opaque.
    if (row.transparent) {
      EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    }
  }
}
