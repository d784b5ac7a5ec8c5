#include "platform/async/block_pool.h"

#include <mutex>
#include <new>

namespace platform::async::detail {

void* BlockPool::TakeSlow() {
  // Blocks other threads gave back come first: the list is only ever taken whole, by the owner alone, so
  // a block cannot leave and come back under it.
  if (FreeBlock* returned = returned_.exchange(nullptr, std::memory_order_acquire)) {
    free_ = returned;
    return Take();
  }
  if (unused_ == unusedEnd_) {
    auto* slab = static_cast<char*>(::operator new (SLAB_BYTES, std::align_val_t{SLAB_BYTES}));
    // The first line names the pool and chains the slab to it; the rest is blocks, poisoned until taken.
    slabs_ = ::new (slab) SlabHeader{this, slabs_};
    unused_ = slab + LINE;
    unusedEnd_ = unused_ + (SLAB_BYTES - LINE) / blockSize_ * blockSize_;
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(unused_, static_cast<std::size_t>(unusedEnd_ - unused_));
#endif
  }
  void* block = unused_;
  unused_ += blockSize_;
  Unpoison(block);
  return block;
}

void BlockPool::GiveFromOtherThread(FreeBlock* block) noexcept {
  FreeBlock* head = returned_.load(std::memory_order_relaxed);
  do {
    SetNext(block, head);
  } while (
      !returned_.compare_exchange_weak(head, block, std::memory_order_release, std::memory_order_relaxed));
}

namespace {

// Frames of up to four lines come from pools; larger ones are rare and go to the heap.
constexpr std::size_t FRAME_CLASSES = 4;

// The main thread owns one set; frames made on other threads come from a set they share under a lock.
struct FramePools {
  BlockPool main[FRAME_CLASSES] = {BlockPool{64}, BlockPool{128}, BlockPool{192}, BlockPool{256}};
  SpinLock lock;
  BlockPool shared[FRAME_CLASSES] = {BlockPool{64}, BlockPool{128}, BlockPool{192}, BlockPool{256}};
};

constinit FramePools framePools;

std::size_t FrameClass(std::size_t size) {
  return BlockPool::LinesFor(size) - 1;
}

}  // namespace

void* TakeFrameBlock(std::size_t size) {
  std::size_t frameClass = FrameClass(size);
  if (frameClass >= FRAME_CLASSES) return ::operator new(size);
  if (onMainThread) return framePools.main[frameClass].Take();
  std::lock_guard lock(framePools.lock);
  return framePools.shared[frameClass].Take();
}

void GiveFrameBlock(void* frame, std::size_t size) noexcept {
  std::size_t frameClass = FrameClass(size);
  if (frameClass >= FRAME_CLASSES) {
    ::operator delete(frame);
    return;
  }
  BlockPool& pool = BlockPool::OwnerOf(frame);
  if (&pool == &framePools.shared[frameClass]) {
    std::lock_guard lock(framePools.lock);
    pool.GiveAsOwner(frame);
  } else {
    pool.Give(frame);
  }
}

}  // namespace platform::async::detail
