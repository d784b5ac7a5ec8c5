#include "platform/async/unobserved.h"

#include <mutex>
#include <utility>

#include "platform/engine/debug.h"

namespace platform::async {
namespace {

struct HandlerState {
  std::mutex mutex;
  std::function<void(std::exception_ptr)> handler;
};

HandlerState& Handler() {
  static HandlerState state;
  return state;
}

}  // namespace

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
  auto& state = Handler();
  std::lock_guard lock(state.mutex);
  state.handler = std::move(handler);
}

namespace detail {

// Tasks may fault on a worker thread, so the handler is copied under the lock and called outside it.
void ReportUnobserved(std::exception_ptr error) noexcept {
  try {
    std::function<void(std::exception_ptr)> handler;
    {
      auto& state = Handler();
      std::lock_guard lock(state.mutex);
      handler = state.handler;
    }
    if (handler) {
      handler(error);
    } else {
      Debug::LogException(error);
    }
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace detail
}  // namespace platform::async
