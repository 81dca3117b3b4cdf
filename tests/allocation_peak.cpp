#include "tests/allocation_peak.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define OMBRIX_COUNT_THROUGH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMBRIX_COUNT_THROUGH_SANITIZER 1
#endif
#endif

#ifdef OMBRIX_COUNT_THROUGH_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Signed: a block handed out before counting began (by the loader) may be
// freed later.
std::atomic<int64_t> current{0};
std::atomic<int64_t> peak{0};

void Added(size_t bytes) {
  const int64_t now = current.fetch_add(static_cast<int64_t>(bytes), std::memory_order_relaxed) +
                      static_cast<int64_t>(bytes);
  int64_t high = peak.load(std::memory_order_relaxed);
  while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void Removed(size_t bytes) { current.fetch_sub(static_cast<int64_t>(bytes), std::memory_order_relaxed); }

}  // namespace

#ifdef OMBRIX_COUNT_THROUGH_SANITIZER

// AddressSanitizer keeps the heap itself and tells of every block through its
// hooks, the blocks of new and delete included.
namespace {

void OnAllocate(const volatile void*, size_t size) { Added(size); }
void OnFree(const volatile void* p) { Removed(__sanitizer_get_allocated_size(const_cast<const void*>(p))); }

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);

}  // namespace

#else

// Otherwise the C library's allocator is wrapped: these take the place of its
// entry points for the whole program (the shared libraries included, as the C
// library allows), and new and delete come through them.
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* p, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void* __libc_valloc(size_t size) noexcept;
void* __libc_pvalloc(size_t size) noexcept;
void __libc_free(void* p) noexcept;
}

namespace {

void* Counted(void* p) {
  if (p) Added(malloc_usable_size(p));
  return p;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
void* memalign(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void* valloc(size_t size) noexcept { return Counted(__libc_valloc(size)); }
void* pvalloc(size_t size) noexcept { return Counted(__libc_pvalloc(size)); }

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = Counted(__libc_memalign(alignment, size));
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

void free(void* p) noexcept {
  if (!p) return;
  Removed(malloc_usable_size(p));
  __libc_free(p);
}

// The new block is counted before the old one is let go: a block that moves
// exists twice for a moment.
void* realloc(void* p, size_t size) noexcept {
  const size_t before = p ? malloc_usable_size(p) : 0;
  void* moved = __libc_realloc(p, size);
  if (moved) Added(malloc_usable_size(moved));
  if (moved || size == 0) Removed(before);
  return moved;
}

}  // extern "C"

#endif

namespace allocation_peak {

size_t Current() { return static_cast<size_t>(std::max<int64_t>(0, current.load(std::memory_order_relaxed))); }
size_t Peak() { return static_cast<size_t>(std::max<int64_t>(0, peak.load(std::memory_order_relaxed))); }
void Restart() { peak.store(current.load(std::memory_order_relaxed), std::memory_order_relaxed); }

}  // namespace allocation_peak
