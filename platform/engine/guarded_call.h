#pragma once
// Runs an engine-invoked callback so that its exception is logged and the frame goes on.

#include <exception>
#include <utility>

#include "platform/engine/debug.h"

namespace platform {

template <class F>
void GuardedCall(F&& callback) noexcept {
  try {
    std::forward<F>(callback)();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

}  // namespace platform
