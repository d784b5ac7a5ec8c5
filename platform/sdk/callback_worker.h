#pragma once
// One worker thread that delivers an SDK's callbacks in the order they were posted, as a real SDK
// calls back from a thread of its own. Started on the first post; joined when destroyed, dropping what
// it has not delivered yet (Flush first to deliver everything). A callback
// that throws is logged on the main thread (the engine log belongs to it) and the next one still runs.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::sdk {

class CallbackWorker {
 public:
  CallbackWorker() = default;
  CallbackWorker(const CallbackWorker&) = delete;
  CallbackWorker& operator=(const CallbackWorker&) = delete;
  ~CallbackWorker();

  // Thread-safe.
  void Post(std::function<void()> callback);
  // Blocks until every callback posted before the call has run.
  void Flush();
  // The worker's thread id (a default id before the first post).
  std::thread::id threadId() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform::sdk
