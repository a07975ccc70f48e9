// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_decoder.h"

#include "toolkit/prefault.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
// After jpeglib.h, which it depends on.
#include <jerror.h>

namespace tk {

namespace {

// The raster engine's RGB32 is one 32-bit word 0xffRRGGBB, so its byte order
// follows the machine's.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE Rgb32Space = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE Rgb32Space = JCS_EXT_XRGB;
#endif

// libjpeg reports a fatal error by calling error_exit, which must not return: it
// jumps back to the decoding function, which then gives up.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1); }
// Warnings are not printed. Data that ends before the picture does (a file cut
// short, with or without an end marker) fails: libjpeg would paint the rest grey.
// Other corrupt stretches that libjpeg gets past are shown as it decodes them.
void silent(j_common_ptr) {}
void failWhenCut(j_common_ptr info, int level) {
  if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) jumpBack(info);
}

// A decompressor over `bytes`, its header read and set to give RGB32. Owns nothing
// that needs a destructor, because an error leaves it by a long jump.
struct Decompressor {
  jpeg_decompress_struct info{};
  ErrorJump error{};

  Decompressor() {
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jumpBack;
    error.manager.output_message = silent;
    error.manager.emit_message = failWhenCut;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
};

// Reads the header and asks for RGB32; false when libjpeg cannot.
bool start(Decompressor& d, QByteArrayView bytes) {
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) return false;
  if (d.info.jpeg_color_space != JCS_GRAYSCALE && d.info.jpeg_color_space != JCS_YCbCr &&
      d.info.jpeg_color_space != JCS_RGB)
    return false;
  d.info.out_color_space = Rgb32Space;
  return true;
}

// Reads rows into `image` (as wide as the output) until `rows` are done.
void readRows(Decompressor& d, QImage& image, JDIMENSION rows, const std::atomic_bool* cancel,
              const std::function<void(int)>* rowsDone) {
  // About a megapixel at a time between reports.
  const JDIMENSION batch = std::max<JDIMENSION>(1, (1 << 20) / std::max<JDIMENSION>(1, d.info.output_width));
  JDIMENSION nextReport = batch;
  while (d.info.output_scanline < rows) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return;
    JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
    jpeg_read_scanlines(&d.info, &row, 1);
    if (rowsDone && d.info.output_scanline >= nextReport) {
      (*rowsDone)(static_cast<int>(d.info.output_scanline));
      nextReport += batch;
    }
  }
}

}  // namespace

std::optional<JpegHeader> readJpegHeader(QByteArrayView bytes) {
  Decompressor d;
  if (setjmp(d.error.back)) return std::nullopt;
  if (!start(d, bytes)) return std::nullopt;
  return JpegHeader{QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height)),
                    jpeg_has_multiple_scans(&d.info) != 0};
}

namespace {
// Apart from decodeJpegInto: a jump back from libjpeg must not skip a destructor.
bool decodeRowsInto(QByteArrayView bytes, QImage& target, const std::atomic_bool& cancel,
                    const std::function<void(int rows)>& rowsDone) {
  Decompressor d;
  if (setjmp(d.error.back)) return false;
  if (!start(d, bytes)) return false;
  jpeg_start_decompress(&d.info);
  if (target.format() != QImage::Format_RGB32 || target.width() != static_cast<int>(d.info.output_width) ||
      target.height() != static_cast<int>(d.info.output_height) || d.info.output_components != 4)
    return false;
  readRows(d, target, d.info.output_height, &cancel, &rowsDone);
  if (cancel.load()) return false;
  jpeg_finish_decompress(&d.info);
  rowsDone(target.height());
  return true;
}
}  // namespace

bool decodeJpegInto(QByteArrayView bytes, QImage& target, const std::atomic_bool& cancel,
                    const std::function<void(int rows)>& rowsDone) {
  // A large picture's memory is new: its pages come in on another core while the
  // rows are decoded here, rather than one fault at a time in the decoder's way.
  const Prefault pages(target.bits(), static_cast<std::size_t>(target.sizeInBytes()));
  return decodeRowsInto(bytes, target, cancel, rowsDone);
}

QImage decodeJpeg(QByteArrayView bytes) {
  const auto header = readJpegHeader(bytes);
  if (!header) return {};
  QImage image(header->size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const std::atomic_bool never{false};
  return decodeJpegInto(bytes, image, never, [](int) {}) ? image : QImage();
}

QImage decodeJpegTopLeft(QByteArrayView bytes, QSize area) {
  Decompressor d;
  // Set after the jump point and read after a jump back, hence volatile.
  QImage* volatile image = nullptr;
  if (setjmp(d.error.back)) {
    delete image;
    return {};
  }
  if (!start(d, bytes)) return {};
  jpeg_start_decompress(&d.info);
  // The crop widens to whole blocks, and a margin more: smoothing the colour of its
  // last columns needs their right-hand neighbours. What lies beyond `area` is cut after.
  JDIMENSION left = 0;
  auto width = static_cast<JDIMENSION>(std::clamp(area.width() + 32, 1, static_cast<int>(d.info.output_width)));
  if (width < d.info.output_width) jpeg_crop_scanline(&d.info, &left, &width);
  const auto rows = static_cast<JDIMENSION>(std::clamp(area.height(), 1, static_cast<int>(d.info.output_height)));
  image = new QImage(static_cast<int>(d.info.output_width), static_cast<int>(rows), QImage::Format_RGB32);
  readRows(d, *image, rows, nullptr, nullptr);
  jpeg_abort_decompress(&d.info);
  QImage result = image->copy(0, 0, std::min(image->width(), area.width()), image->height());
  delete image;
  return result;
}

}  // namespace tk
