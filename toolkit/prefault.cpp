#include "toolkit/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace tk {

namespace {
// Small steps keep the thread a little ahead of the writer and let it stop soon;
// each is one call into the kernel.
constexpr std::uintptr_t Step = std::uintptr_t(1) << 20;
constexpr std::size_t WorthAThread = std::size_t(2) << 20;
}  // namespace

Prefault::Prefault(void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (!data || bytes < WorthAThread) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Only the whole pages inside the buffer: its ends may share a page with other data.
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
  thread_ = std::thread([this, first, end] {
    // Unlike a write of its own, the kernel's populate leaves the bytes as they are,
    // so it may run over pages the writer is filling. A kernel without it says so
    // at once, and the pages then fault as usual.
    for (std::uintptr_t at = first; at < end && !stop_.load(std::memory_order_relaxed); at += Step)
      if (madvise(reinterpret_cast<void*>(at), std::min(Step, end - at), MADV_POPULATE_WRITE) != 0) return;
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
