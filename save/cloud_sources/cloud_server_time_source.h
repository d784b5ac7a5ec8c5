#pragma once
// The server's time from the cloud backend's "timestamp" function.

#include "save/server_time/i_server_time_source.h"

namespace platform::cloud {
class Functions;
}

namespace hollin {

class CloudServerTimeSource final : public IServerTimeSource {
 public:
  explicit CloudServerTimeSource(platform::cloud::Functions& functions) : functions_(functions) {}

  // Fails with std::runtime_error when the answer is not a whole number of seconds.
  platform::async::Task<int64_t> GetTimestamp(platform::async::CancellationToken token) override;

 private:
  platform::cloud::Functions& functions_;
};

}  // namespace hollin
