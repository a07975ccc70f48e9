// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Fresh pages straight from the kernel, none touched yet.
struct FreshPages {
  explicit FreshPages(std::size_t size)
      : bytes(size),
        data(static_cast<unsigned char*>(
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {}
  ~FreshPages() { munmap(data, bytes); }
  FreshPages(const FreshPages&) = delete;
  FreshPages& operator=(const FreshPages&) = delete;
  std::size_t bytes;
  unsigned char* data;
};

// How many of the pages are in memory, as the kernel reports them.
std::size_t residentPages(void* data, std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> inCore((bytes + page - 1) / page);
  if (mincore(data, bytes, inCore.data()) != 0) return 0;
  std::size_t resident = 0;
  for (unsigned char c : inCore) resident += c & 1;
  return resident;
}

unsigned char patternAt(std::size_t i) { return static_cast<unsigned char>((i * 131) ^ (i >> 12)); }

TEST(Prefault, BringsThePagesInSoThatTheWriterDoesNotFaultOnThem) {
  FreshPages buffer(16 << 20);
  ASSERT_NE(buffer.data, MAP_FAILED);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  ASSERT_EQ(residentPages(buffer.data, buffer.bytes), 0U);
  tk::Prefault pages(buffer.data, buffer.bytes);
  pages.wait();
  // Every page is in before the writer comes, so its first touch of each takes no
  // fault. Counted as residency, not as the thread's faults, which a sanitizer's own
  // shadow memory adds to.
  EXPECT_EQ(residentPages(buffer.data, buffer.bytes), buffer.bytes / page);
}

TEST(Prefault, LeavesWhatIsWrittenMeanwhileAsItIs) {
  FreshPages buffer(16 << 20);
  ASSERT_NE(buffer.data, MAP_FAILED);
  {
    // Written from the front while the pages come in, as a decoder does, and
    // from the back, where the pages are in before the writer comes.
    tk::Prefault pages(buffer.data, buffer.bytes);
    std::thread back([&] {
      for (std::size_t i = buffer.bytes; i-- > buffer.bytes / 2;) buffer.data[i] = patternAt(i);
    });
    for (std::size_t i = 0; i < buffer.bytes / 2; ++i) buffer.data[i] = patternAt(i);
    back.join();
    pages.wait();
  }
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < buffer.bytes; ++i) wrong += buffer.data[i] != patternAt(i);
  EXPECT_EQ(wrong, 0U);
}

TEST(Prefault, StopsWhenDestroyedBeforeTheEnd) {
  // A large reservation never touched: a thread that did not stop would fault
  // in all of it before the destructor returned.
  constexpr std::size_t Reserved = std::size_t(1) << 30;
  void* data = mmap(nullptr, Reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(data, MAP_FAILED);
  { const tk::Prefault pages(data, Reserved); }
  const std::size_t resident = residentPages(data, Reserved);
  munmap(data, Reserved);
  EXPECT_LT(resident, Reserved / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 2);
}

}  // namespace
