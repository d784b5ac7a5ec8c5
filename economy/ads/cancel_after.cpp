#include "economy/ads/cancel_after.h"

#include "platform/async/awaiters.h"
#include "platform/async/when.h"

namespace hollin {

platform::async::Task<> CancelAfterAsync(
    std::function<platform::async::Task<>(platform::async::CancellationToken)> start,
    std::chrono::milliseconds timeout, platform::async::CancellationToken outer) {
  platform::async::CancellationTokenSource timeoutSource;
  platform::async::CancellationTokenSource linked =
      platform::async::CancellationTokenSource::CreateLinked({timeoutSource.Token(), outer});
  platform::async::Task<> routine = start(linked.Token());
  platform::async::Task<> delay = platform::async::Delay(timeout, platform::async::DelayType::Realtime,
                                                         platform::Timing::Update, timeoutSource.Token());
  platform::async::Task<std::size_t> winner = platform::async::WhenAny(routine, delay);
  const std::size_t first = co_await winner;
  timeoutSource.Cancel();
  delay.Forget();
  if (first == 0) {
    co_await routine;
  } else {
    routine.Forget();
  }
}

}  // namespace hollin
