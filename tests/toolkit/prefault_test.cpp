// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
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

long faultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

unsigned char patternAt(std::size_t i) { return static_cast<unsigned char>((i * 131) ^ (i >> 12)); }

TEST(Prefault, BringsThePagesInSoThatTheWriterDoesNotFaultOnThem) {
  FreshPages buffer(16 << 20);
  ASSERT_NE(buffer.data, MAP_FAILED);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  tk::Prefault pages(buffer.data, buffer.bytes);
  pages.wait();
  const long before = faultsOfThisThread();
  for (std::size_t i = 0; i < buffer.bytes; i += page) buffer.data[i] = 1;
  // Without it, one fault a page: 4096 of them.
  EXPECT_LT(faultsOfThisThread() - before, static_cast<long>(buffer.bytes / page / 16));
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
  std::size_t resident = 0;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> inCore(Reserved / page);
  ASSERT_EQ(mincore(data, Reserved, inCore.data()), 0);
  for (unsigned char c : inCore) resident += c & 1;
  munmap(data, Reserved);
  EXPECT_LT(resident, inCore.size() / 2);
}

}  // namespace
