// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace tk {

namespace {
// Small steps keep the thread a little ahead of the writer and let it stop soon;
// each is one call into the kernel.
constexpr std::size_t Step = std::size_t(1) << 20;
constexpr std::size_t WorthAThread = std::size_t(2) << 20;
}  // namespace

Prefault::Prefault(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (!data || bytes < WorthAThread) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // madvise takes whole pages; the part-pages at the ends fault as usual.
  char* const begin = static_cast<char*>(data);
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  char* const first = begin + (page - address % page) % page;
  char* const end = begin + bytes - (address + bytes) % page;
  thread_ = std::thread([this, first, end] {
    // Unlike a write of its own, the kernel's populate leaves the bytes as they are,
    // so it may run over pages the writer is filling. A kernel without it says so
    // at once, and the pages then fault as usual.
    for (char* at = first; at < end && !stop_.load(std::memory_order_relaxed);) {
      const std::size_t length = std::min(Step, static_cast<std::size_t>(end - at));
      if (madvise(at, length, MADV_POPULATE_WRITE) != 0) return;
      at += length;
    }
  });
#else
  (void)data;
  (void)bytes;
#endif
}

Prefault::~Prefault() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

void Prefault::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tk
