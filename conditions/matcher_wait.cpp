#include "conditions/matcher_wait.h"

#include <utility>

#include "platform/async/awaiters.h"

namespace hollin {

platform::async::Task<> WaitThen(platform::TimeSpan delay, platform::async::CancellationToken token,
                                 std::function<void()> due) {
  auto wait =
      platform::async::Delay(delay, platform::async::DelayType::DeltaTime, platform::Timing::Update, token);
  co_await wait;
  if (!token.IsCancellationRequested()) due();
}

}  // namespace hollin
