// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A JPEG decoded on a thread of its own into a picture that can be shown while
// its rows arrive.

#include <QByteArray>
#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace tk {

class JpegDecoding {
 public:
  // Starts at once; `size` is the picture's, from its header.
  JpegDecoding(QByteArray jpeg, QSize size);
  // Stops the decoding if it still runs, and waits for its thread.
  ~JpegDecoding();
  JpegDecoding(const JpegDecoding&) = delete;
  JpegDecoding& operator=(const JpegDecoding&) = delete;

  // Of the full size from the start; only its first rowsDone() rows are final.
  const QImage& picture() const { return picture_; }
  int rowsDone() const { return rows_.load(); }
  bool ended() const { return ended_.load(); }
  // Once ended: whether every row was decoded.
  bool whole() const { return whole_.load(); }
  // Waits for the end.
  void wait();
  // Runs `progress` on `context`'s thread after more rows are done and after the
  // end, and once now to catch up with what was done before.
  void notify(QObject* context, std::function<void()> progress);

 private:
  void report();

  QByteArray jpeg_;
  QImage picture_;
  std::atomic_bool cancel_{false};
  std::atomic_int rows_{0};
  std::atomic_bool ended_{false};
  std::atomic_bool whole_{false};
  std::mutex notifyMutex_;
  // Outlives the decoding: its owner waits for the thread before letting it go.
  QObject* context_ = nullptr;
  std::function<void()> progress_;
  std::thread thread_;
};

}  // namespace tk
