#include "startup_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "address_sanitizer.h"

namespace wheelchair {

namespace {

// Blocks up to this size come from the heap (the C library's own ceiling for its moving
// threshold), larger ones are mapped on their own.
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
// Free memory at the heap's top is handed back to the system only beyond this much.
constexpr int kKeptFreeBytes = 256 * 1024 * 1024;
constexpr std::uintptr_t kHugePage = 2u << 20;

}  // namespace

void PrepareStartupHeap(unsigned long bytes) {
  if (kAddressSanitizer) return;  // its allocator owns the heap
  // Large blocks come from the heap too, and freed memory stays there for reuse: the run frees
  // and builds objects all along (a content file's reading blocks, a level's objects).
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  // One block of `bytes` (and a huge page more, for the alignment) grows the heap by about as
  // much; freed, it stays as the heap's top, where every allocation that no freed block fits
  // comes from.
  void* block = std::malloc(bytes + kHugePage);
  // The block must really be taken (a compiler may drop a malloc whose block is only freed).
  asm volatile("" : : "r"(block) : "memory");
  const auto top = reinterpret_cast<std::uintptr_t>(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(block);
  // Only whole, aligned 2 MiB stretches can be huge pages. The stretch below the first one is
  // taken by a block that is never used nor freed (its pages are never touched, so they cost
  // nothing), so the run's objects start at the huge pages. No harm if the system refuses
  // (huge pages off): pages then come one at a time as they are first touched.
  const std::uintptr_t from = (top + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t to = end & ~(kHugePage - 1);
  if (to <= from || madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) return;
  constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
  if (from - top > kChunkHeader + 4096) {
    void* below = std::malloc(from - top - kChunkHeader);
    asm volatile("" : : "r"(below) : "memory");
  }
}

}  // namespace wheelchair
