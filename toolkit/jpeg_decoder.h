// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// JPEG decoding with libjpeg-turbo straight into the 32-bit format the raster
// engine paints, row by row, so that a large picture can be shown before it is
// all decoded.

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <atomic>
#include <functional>
#include <optional>

namespace tk {

struct JpegHeader {
  QSize size;
  // A progressive picture comes in several passes over the whole of it, so no row
  // is final before the last pass: it cannot be shown a part at a time.
  bool progressive = false;
};

// The header, when libjpeg reads it and can give the picture in RGB32 (grey or
// colour; not CMYK).
std::optional<JpegHeader> readJpegHeader(QByteArrayView bytes);

// The whole picture in QImage::Format_RGB32, or a null image.
QImage decodeJpeg(QByteArrayView bytes);

// The rows and columns of `area` that start at the picture's top left corner, for
// a first view: only those rows are decoded, and only those columns converted.
QImage decodeJpegTopLeft(QByteArrayView bytes, QSize area);

// Decodes the whole picture into `target`, an RGB32 image of its size, top to
// bottom, telling `rowsDone` how many rows are final now and then. Stops, false,
// when `cancel` is set or the data fails; may run on any thread.
bool decodeJpegInto(QByteArrayView bytes, QImage& target, const std::atomic_bool& cancel,
                    const std::function<void(int rows)>& rowsDone);

}  // namespace tk
