#pragma once
// The backend behind ServerTimeService, installed with ServerTimeService::SetSource (the cloud backend's
// source, once it is up); with none the game runs on the device clock. A throw is logged by the service,
// and an answer of 0 or less, or past what a DateTime holds, is refused as broken.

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
