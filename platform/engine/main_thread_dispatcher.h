#pragma once
// Work handed to the main thread from other threads (SDK callbacks); the engine runs it at the start
// of the next frame's Initialization phase, in the order posted.

#include <cstddef>
#include <functional>

namespace platform {

class MainThreadDispatcher {
 public:
  // Thread-safe.
  static void Post(std::function<void()> work);
  static std::size_t PendingCount();

  // Engine side: runs what was posted before this call; exceptions are logged.
  static void Drain();
  static void Clear();
};

}  // namespace platform
