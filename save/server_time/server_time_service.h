#pragma once
// The server's clock. Start asks the backend for its time and waits at most 500 ms (real time) for the
// answer; a later answer is still taken. Until an answer comes, or when the request fails, the game
// runs on the device clock and time is not reliable.
//
// The answer is kept as an offset from the device's monotonic clock, so that the player changing the
// phone's date afterwards does not move it.

#include <cstdint>
#include <memory>
#include <optional>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/date_time.h"
#include "save/server_time/i_server_time_source.h"

namespace hollin {

// While it exists it is the frame's server clock (IServerTimeHook).
class ServerTimeService : public AbstractService<ServerTimeService>, public IServerTimeHook {
 public:
  static constexpr int TIMEOUT_MS = 500;

  // The backend to ask; none: the game has no server time.
  static void SetSource(std::shared_ptr<IServerTimeSource> source);
  static std::shared_ptr<IServerTimeSource> Source();

  ServerTimeService();
  ~ServerTimeService() override;

  platform::async::Task<> Start() override;

  bool HasServerTime() const override { return answer_.has_value(); }
  // The server's time now; only meaningful while HasServerTime.
  platform::DateTime ServerUtcNow() const override;

 private:
  struct Answer {
    int64_t unixSeconds;
    double realtime;  // Time::realtimeSinceStartup when it came
  };

  platform::async::Task<> Fetch(std::shared_ptr<IServerTimeSource> source);
  void Accept(int64_t unixSeconds);

  std::optional<Answer> answer_;
};

}  // namespace hollin
