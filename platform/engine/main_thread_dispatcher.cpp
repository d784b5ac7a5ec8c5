/*
 * Keeps one process-wide queue of callbacks behind a mutex. Post appends from whichever thread
 * calls it, and Drain takes the whole batch and runs it on the calling thread. Empty functions are
 * dropped on posting.
 */
#include "platform/engine/main_thread_dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/guarded_call.h"

namespace platform {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.work.push_back(std::move(work));
}

std::size_t MainThreadDispatcher::PendingCount() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  return queue.work.size();
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> work;
  {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // Swapping lets the work run without the lock, so an item may itself call Post; what it adds
    // waits for the next Drain.
    work.swap(queue.work);
  }
  for (auto& item : work) GuardedCall(item);
}

void MainThreadDispatcher::Clear() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.work.clear();
}

}  // namespace platform
