#pragma once

#include <cstddef>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cw {

/// Hands out blocks of memory as `std::allocator` does, but a large block takes whole large pages
/// of its own, and the system is asked to back them with large pages where it can. A
/// frame's pixels are four megabytes: in pages of four kilobytes, drawing a frame's scattered
/// regions misses the processor's cache of addresses again and again, and each frame begins with
/// that cache cold, after the wait for the next frame.
template <class T>
class LargePageAllocator {
 public:
  using value_type = T;

  /// The size of a large page on the processors the game runs on.
  static constexpr std::size_t kLargePage = std::size_t{2} << 20;

  LargePageAllocator() = default;
  template <class U>
  // NOLINTNEXTLINE(google-explicit-constructor): allocators convert implicitly, as the standard's.
  LargePageAllocator(const LargePageAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (!IsLarge(bytes)) return static_cast<T*>(::operator new(bytes));
    // Whole large pages, though the last may be partly unused: a bitmap's last rows are drawn as
    // often as its first.
    const std::size_t pages = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* block = ::operator new (pages, std::align_val_t{kLargePage});
#if defined(__linux__)
    // Only a wish: without it the block works the same.
    madvise(block, pages, MADV_HUGEPAGE);
#endif
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t count) {
    if (!IsLarge(count * sizeof(T))) return ::operator delete(block);
    ::operator delete (block, std::align_val_t{kLargePage});
  }

  template <class U>
  bool operator==(const LargePageAllocator<U>& /*other*/) const {
    return true;
  }

 private:
  /// From half a large page on, what a block wastes of its last page is worth the fewer misses.
  static bool IsLarge(std::size_t bytes) { return bytes >= kLargePage / 2; }
};

}  // namespace cw
