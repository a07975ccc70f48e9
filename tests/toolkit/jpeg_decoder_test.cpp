// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_decoder.h"
#include "toolkit/image.h"
#include "toolkit/jpeg_decoding.h"
#include "toolkit_fixture.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTest>

namespace {

// A picture with edges and gradients in every channel, so that a wrong channel
// order, a shifted row or a missing column shows.
QImage pattern(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  // The pattern is always drawn in RGB32 and only converted at the end, so a Grayscale8 request
  // gives a grey copy of the same picture; pixel (10, 3), for example, is qRgb(70, 15, 4).
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) / 3) % 256));
  // The red block for 301x203 starts at (100, 67) and is 75x40; for a 1x1 picture its width and
  // height come out as 0, so nothing is drawn.
  QPainter(&image).fillRect(width / 3, height / 3, width / 4, height / 5, Qt::red);
  return image.convertToFormat(format);
}

// Quality 90 is fixed so that every row encodes the same way; an EXPECT failure inside this helper
// is reported, but the bytes are still returned.
QByteArray jpegOf(const QImage& image, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.setQuality(90);
  EXPECT_TRUE(writer.write(image));
  return bytes;
}

// Qt's own decoder is the reference, converted to RGB32 so that it can be compared pixel for pixel
// with tk::decodeJpeg.
QImage decodedByQt(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "jpeg").read().convertToFormat(QImage::Format_RGB32);
}

// Every pixel word of an RGB32 picture must have its top byte set, or the raster
// engine's opaque paths would paint it wrongly.
bool opaqueWords(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    // Each scan line is read as 32-bit words, where RGB32 keeps the alpha byte at the top.
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

// 301x203 falls off the 16-pixel blocks in both directions, and "one pixel" is smaller than any
// block; the header must report size and progressiveness before any decoding.
TEST(JpegDecoder, DecodesAsQtDoesStraightIntoRgb32) {
  struct Row {
    const char* name;
    QByteArray jpeg;
    bool progressive;
  };
  const Row rows[] = {
      {"colour", jpegOf(pattern(301, 203)), false},
      {"grey", jpegOf(pattern(64, 40, QImage::Format_Grayscale8)), false},
      {"progressive", jpegOf(pattern(120, 90), true), true},
      {"one pixel", jpegOf(pattern(1, 1)), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto header = tk::readJpegHeader(row.jpeg);
    ASSERT_TRUE(header.has_value());
    const QImage expected = decodedByQt(row.jpeg);
    EXPECT_EQ(header->size, expected.size());
    EXPECT_EQ(header->progressive, row.progressive);
    const QImage decoded = tk::decodeJpeg(row.jpeg);
    ASSERT_EQ(decoded.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded, expected);
    EXPECT_TRUE(opaqueWords(decoded));
  }
}

TEST(JpegDecoder, TheFirstViewIsTheTopLeftCornerOfTheWholePicture) {
  const QByteArray jpeg = jpegOf(pattern(700, 500));
  const QImage whole = tk::decodeJpeg(jpeg);
  // Sizes on and off the 16-pixel blocks, and larger than the picture.
  for (const QSize area : {QSize(100, 80), QSize(333, 17), QSize(16, 16), QSize(700, 500), QSize(2000, 1000)}) {
    SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
    const QImage view = tk::decodeJpegTopLeft(jpeg, area);
    EXPECT_EQ(view, whole.copy(QRect(QPoint(0, 0), area.boundedTo(whole.size()))));
  }
}

TEST(JpegDecoder, DataCutShortFailsWithOrWithoutAnEndMarker) {
  const QByteArray jpeg = jpegOf(pattern(400, 300));
  // Cutting at nine tenths keeps the headers but loses the end of the scan data.
  const QByteArray cut = jpeg.left(jpeg.size() * 9 / 10);
  struct Row {
    const char* name;
    QByteArray bytes;
    bool header;
  };
  const Row rows[] = {
      {"cut at 90 %", cut, true},
      {"cut at 90 %, end marker added", cut + QByteArray("\xFF\xD9", 2), true},
      {"header only", jpeg.left(jpeg.indexOf("\xFF\xDA") + 14), true},
      {"not a JPEG", QByteArray("GIF89a...."), false},
      {"nothing", QByteArray(), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tk::readJpegHeader(row.bytes).has_value(), row.header);
    EXPECT_TRUE(tk::decodeJpeg(row.bytes).isNull());
    // A readable header may still give a partial top-left view, so a null view is required only
    // when there is no header.
    EXPECT_TRUE(tk::decodeJpegTopLeft(row.bytes, QSize(10, 10)).isNull() || row.header);
  }
}

// The atomic flag cancels the decode when true; false lets it run to the end.
TEST(JpegDecoder, DecodingIntoAPictureReportsRowsAndStopsWhenCancelled) {
  const QByteArray jpeg = jpegOf(pattern(2100, 1200));
  QImage target(2100, 1200, QImage::Format_RGB32);
  std::vector<int> reports;
  const std::atomic_bool go{false};
  ASSERT_TRUE(tk::decodeJpegInto(jpeg, target, go, [&](int rows) { reports.push_back(rows); }));
  EXPECT_EQ(target, tk::decodeJpeg(jpeg));
  // A 2100x1200 picture must report progress at least twice, in rising row counts that end at the
  // full height.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), 1200);

  const std::atomic_bool stop{true};
  EXPECT_FALSE(tk::decodeJpegInto(jpeg, target, stop, [](int) {}));
  QImage wrongSize(100, 100, QImage::Format_RGB32);
  // A target whose size differs from the JPEG's is refused rather than written into.
  EXPECT_FALSE(tk::decodeJpegInto(jpeg, wrongSize, go, [](int) {}));
}

using ImageDecoding = ToolkitTest;

TEST_F(ImageDecoding, ShowsTheFirstViewAtOnceAndTheWholePictureWhenDone) {
  const QByteArray jpeg = jpegOf(pattern(900, 700));
  tk::Image image(form, QStringLiteral("image"));
  struct Row {
    const char* name;
    QByteArray bytes;
    bool whole;
  };
  const Row rows[] = {
      {"whole data", jpeg, true},
      {"data cut with an end marker", jpeg.left(jpeg.size() * 9 / 10) + QByteArray("\xFF\xD9", 2), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int calls = 0;
    bool reported = false;
    // The first view is a 200x100 corner, but the picture takes the full 900x700 at once; the
    // width check below expects 15 twips per pixel.
    image.setPictureDecoding(std::make_unique<tk::JpegDecoding>(row.bytes, QSize(900, 700)),
                             tk::decodeJpegTopLeft(jpeg, QSize(200, 100)), [&](bool whole) {
                               ++calls;
                               reported = whole;
                             });
    EXPECT_EQ(image.picture().size(), QSize(900, 700));
    EXPECT_EQ(image.width(), 900 * 15);
    // The end arrives through the event loop, as in the running program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !image.decoding(); }, 20000));
    EXPECT_FALSE(image.decoding());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reported, row.whole);
    if (row.whole) {
      EXPECT_EQ(image.picture(), tk::decodeJpeg(jpeg));
    }
    // Nothing more is reported once it is settled.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(ImageDecoding, ANewPictureStopsTheDecodingWithoutReportingIt) {
  const QByteArray jpeg = jpegOf(pattern(1500, 1500));
  tk::Image image(form, QStringLiteral("image"));
  int calls = 0;
  image.setPictureDecoding(std::make_unique<tk::JpegDecoding>(jpeg, QSize(1500, 1500)), QImage(),
                           [&](bool) { ++calls; });
  // Setting a picture stops the decoding, and its callback is never called, even after pending
  // events run.
  image.setPicture(pattern(10, 10));
  QCoreApplication::processEvents();
  EXPECT_FALSE(image.decoding());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(image.picture().size(), QSize(10, 10));
}

TEST(ImageRows, NewlyDecodedRowsAreRepaintedWhereTheyShowAtTheScaleInForce) {
  struct Row {
    const char* name;
    int from, to, width;
    double scale;
    QRect expected;
  };
  // Rows become pixels at the scale and grow by one pixel each side: 1000 to 1100 at 0.25 is y 250
  // to 275 with width 500, giving (-1, 249, 502, 27); at a third, y 0.33 to 0.67 widens to -1 to
  // 2.
  const Row rows[] = {
      {"natural size", 100, 200, 900, 1, QRect(-1, 99, 902, 102)},
      {"fitted to a quarter", 1000, 1100, 2000, 0.25, QRect(-1, 249, 502, 27)},
      {"enlarged twice", 10, 20, 300, 2, QRect(-1, 19, 602, 22)},
      {"a third, between pixels", 1, 2, 30, 1.0 / 3, QRect(-1, -1, 12, 3)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QRect area = tk::Image::rowsArea(row.from, row.to, row.width, row.scale);
    EXPECT_EQ(area, row.expected);
    // Whatever the rounding, the rows' own pixels are inside it.
    EXPECT_TRUE(area.contains(
        QRectF(0, row.from * row.scale, row.width * row.scale, (row.to - row.from) * row.scale).toRect()));
  }
}
