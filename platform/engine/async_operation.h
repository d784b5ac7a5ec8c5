#pragma once
// An engine operation that completes on a later frame (scene loads and unloads).

#include <exception>
#include <functional>
#include <vector>

namespace platform {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  // Set when the operation failed; the callbacks run all the same.
  std::exception_ptr error() const { return error_; }

  // Runs at once when already done, else when the operation completes (in the frame's Initialization
  // phase), in the order added. A throwing callback is logged and the others still run.
  void OnCompleted(std::function<void()> callback);

  // Called by the operation's owner, once.
  void Complete(std::exception_ptr error = nullptr);

 private:
  bool done_ = false;
  std::exception_ptr error_;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace platform
