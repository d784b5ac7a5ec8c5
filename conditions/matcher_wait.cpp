/*
 * Runs a callback after a delay unless cancelled first; PendingWait holds the cancellation source
 * exactly as long as its wait is pending.
 */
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

namespace hollin {

void PendingWait::Start(platform::TimeSpan delay, std::function<void()> due) {
  // Comes before the delay check, so a zero delay still cancels the earlier wait.
  Cancel();
  if (delay.ticks <= 0) return;
  source_ = std::make_unique<platform::async::CancellationTokenSource>();
  auto task = WaitThen(delay, source_->Token(), [this, due = std::move(due)] {
    // Cleared before the callback, which may then start a new wait without cancelling this one.
    source_.reset();
    due();
  });
  task.Forget();
}

void PendingWait::Cancel() {
  if (source_ == nullptr) return;
  auto source = std::move(source_);
  source->Cancel();
}

}  // namespace hollin
