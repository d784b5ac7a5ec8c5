/*
 * Runs posted callbacks one at a time on a thread started by the first Post. Post queues under the
 * mutex and wakes Run, which takes from the front and signals Flush once the queue is empty.
 */
#include "platform/sdk/callback_worker.h"

#include <exception>
#include <utility>

#include "platform/engine/debug.h"
#include "platform/engine/main_thread_dispatcher.h"

namespace platform::sdk {

CallbackWorker::~CallbackWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void CallbackWorker::Post(std::function<void()> callback) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void CallbackWorker::Flush() {
  std::unique_lock lock(mutex_);
  // Must not be called from a callback: busy_ stays true until that callback returns, so the wait
  // would never end.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::thread::id CallbackWorker::threadId() const {
  std::lock_guard lock(mutex_);
  return thread_.get_id();
}

void CallbackWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    auto callback = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Unlocked so that the callback can itself Post; busy_ keeps Flush waiting meanwhile.
    lock.unlock();
    try {
      callback();
    } catch (...) {
      MainThreadDispatcher::Post([error = std::current_exception()] { Debug::LogException(error); });
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace platform::sdk
