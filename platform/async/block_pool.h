#pragma once
// Blocks of one size class, carved from slabs of contiguous cache lines, for what a resume reads: the
// coroutine frames of tasks and the waits they park on. Packed blocks let a resume stream only the lines
// it touches: with a malloc each, the allocator's own headers and fragments sat between them and every
// frame phase paid for those too.
//
// A pool has one owner that takes blocks and keeps the free list: the main thread, or whoever holds the
// lock of a pool the other threads share. A block may be given back on any thread, at any time, static
// destruction included: another thread pushes it onto a lock-free list that the main thread takes whole
// when its own list runs out. Slab memory never goes back to the heap: slabs stay chained to their pool,
// which is never destroyed, so the leak checker sees them reachable. A free block stays poisoned for the
// address sanitizer until it is taken again.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/async/task.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HOLLIN_BLOCK_POOL_NO_ASAN __attribute__((no_sanitize_address))
#else
#define HOLLIN_BLOCK_POOL_NO_ASAN
#endif

namespace platform::async::detail {

class BlockPool {
 public:
  // A block starts on a cache line, so one that fits in a line is one trip to memory.
  static constexpr std::size_t LINE = 64;
  // A slab starts on a multiple of its size, so a block finds its slab's first line, which names the pool.
  static constexpr std::size_t SLAB_BYTES = 32 * 1024;

  constexpr explicit BlockPool(std::size_t blockSize) noexcept : blockSize_(blockSize) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  std::size_t blockSize() const noexcept { return blockSize_; }
  // Whole lines a block of `bytes` takes.
  static constexpr std::size_t LinesFor(std::size_t bytes) noexcept { return (bytes + LINE - 1) / LINE; }

  // The owner's side.
  void* Take() {
    FreeBlock* block = free_;
    if (!block) return TakeSlow();
    free_ = NextOf(block);
    Unpoison(block);
    return block;
  }
  void GiveAsOwner(void* memory) noexcept {
    Poison(memory);
    auto* block = static_cast<FreeBlock*>(memory);
    SetNext(block, free_);
    free_ = block;
  }

  // For a pool the main thread owns, on any thread.
  void Give(void* memory) noexcept {
    if (onMainThread) {
      GiveAsOwner(memory);
    } else {
      Poison(memory);
      GiveFromOtherThread(static_cast<FreeBlock*>(memory));
    }
  }

  // The pool `block` was taken from.
  static BlockPool& OwnerOf(const void* block) noexcept {
    auto slab = reinterpret_cast<std::uintptr_t>(block) & ~(SLAB_BYTES - 1);
    return *reinterpret_cast<const SlabHeader*>(slab)->owner;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct SlabHeader {
    BlockPool* owner;
    SlabHeader* next;
  };
  static_assert(sizeof(SlabHeader) <= LINE);

  // A free block is poisoned: only these read and write the link inside it.
  HOLLIN_BLOCK_POOL_NO_ASAN static FreeBlock* NextOf(const FreeBlock* block) noexcept { return block->next; }
  HOLLIN_BLOCK_POOL_NO_ASAN static void SetNext(FreeBlock* block, FreeBlock* next) noexcept {
    block->next = next;
  }
  void Poison(void* block) const noexcept {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(block, blockSize_);
#else
    (void)block;
#endif
  }
  void Unpoison(void* block) const noexcept {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(block, blockSize_);
#else
    (void)block;
#endif
  }

  void* TakeSlow();
  void GiveFromOtherThread(FreeBlock* block) noexcept;

  std::size_t blockSize_;
  FreeBlock* free_ = nullptr;                  // the owner's
  std::atomic<FreeBlock*> returned_{nullptr};  // given back by other threads
  char* unused_ = nullptr;                     // the current slab's blocks never taken yet
  char* unusedEnd_ = nullptr;
  SlabHeader* slabs_ = nullptr;
};

// The waits' pools, one per size class (a whole number of lines), owned by the main thread, where waits
// are made. Built at compile time and never destroyed: a block may be given back by the last static
// destructor.
template <std::size_t LINES>
constinit BlockPool blockPool{LINES * BlockPool::LINE};

template <std::size_t SIZE>
BlockPool& BlockPoolFor() noexcept {
  return blockPool<BlockPool::LinesFor(SIZE)>;
}

}  // namespace platform::async::detail
