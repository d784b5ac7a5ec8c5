#pragma once
// The frame waits under the names the game's code uses; the async library does the waiting.

#include <utility>

#include "platform/async/awaiters.h"

namespace hollin {

class Awaiters {
 public:
  // Completes in the Update phase of the next frame.
  static platform::async::Task<> NextFrame(platform::async::CancellationToken token = {}) {
    return platform::async::NextFrame(platform::Timing::Update, std::move(token));
  }
};

}  // namespace hollin
