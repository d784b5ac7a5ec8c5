#pragma once

#include <cstdint>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

// The backend's "timestamp" function. The cloud backend registers itself here once it exists.
class IServerTimeSource {
 public:
  virtual ~IServerTimeSource() = default;
  // The server's current time in Unix seconds.
  virtual platform::async::Task<int64_t> GetTimestamp(platform::async::CancellationToken token) = 0;
};

}  // namespace hollin
