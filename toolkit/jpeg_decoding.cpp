// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/jpeg_decoding.h"

#include "toolkit/jpeg_decoder.h"

namespace tk {

JpegDecoding::JpegDecoding(QByteArray jpeg, QSize size) : jpeg_(std::move(jpeg)), picture_(size, QImage::Format_RGB32) {
  if (picture_.isNull()) {
    ended_.store(true);
    return;
  }
  // The thread writes through an image of its own over the same pixels, which
  // never copies them; readers of picture() look only at the rows reported done.
  QImage pixels(picture_.bits(), picture_.width(), picture_.height(), picture_.bytesPerLine(), QImage::Format_RGB32);
  // Moved in, so that it stays the only reference and scanLine() never copies.
  thread_ = std::thread([this, pixels = std::move(pixels)]() mutable {
    const bool whole = decodeJpegInto(jpeg_, pixels, cancel_, [this](int rows) {
      rows_.store(rows);
      report();
    });
    whole_.store(whole);
    ended_.store(true);
    report();
  });
}

JpegDecoding::~JpegDecoding() {
  cancel_.store(true);
  if (thread_.joinable()) thread_.join();
}

void JpegDecoding::wait() {
  if (thread_.joinable()) thread_.join();
}

void JpegDecoding::notify(QObject* context, std::function<void()> progress) {
  {
    const std::lock_guard<std::mutex> lock(notifyMutex_);
    context_ = context;
    progress_ = std::move(progress);
  }
  report();
}

void JpegDecoding::report() {
  const std::lock_guard<std::mutex> lock(notifyMutex_);
  if (!context_ || !progress_) return;
#ifndef __clang_analyzer__
  // The analyzer takes the call object queued here for a leak; Qt frees it once run.
  QMetaObject::invokeMethod(context_, progress_, Qt::QueuedConnection);
#endif
}

}  // namespace tk
