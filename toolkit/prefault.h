// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Maps in the pages of a fresh buffer on a thread of its own, front to back, so
// that whoever fills the buffer on another core finds each page ready instead of
// stopping on its first touch. The buffer's contents are never changed.

#include <atomic>
#include <cstddef>
#include <thread>

namespace tk {

class Prefault {
 public:
  // Buffers too small to be worth a thread are left to fault as usual.
  Prefault(void* data, std::size_t bytes);
  // Stops at the next step and waits for the thread: the buffer may go after.
  ~Prefault();
  Prefault(const Prefault&) = delete;
  Prefault& operator=(const Prefault&) = delete;

  // Waits until every page is in.
  void wait();

 private:
  std::atomic_bool stop_{false};
  std::thread thread_;
};

}  // namespace tk
