#include "conditions/a_timed_schedule_matcher.h"

#include <functional>
#include <utility>

#include "conditions/matcher_wait.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/signals/time_shifted_signal.h"
#include "platform/async/task.h"

namespace hollin {

ATimedScheduleMatcher::~ATimedScheduleMatcher() {
  CancelPendingWait();
}

void ATimedScheduleMatcher::Initialize() {
  if (SignalBusService* service = SignalBusService::TryGet()) {
    service->SignalBus().Subscribe(this, &ATimedScheduleMatcher::OnTimeShifted, InvokeTime::Immediate);
  }
  timerRunning_ = true;
  Reevaluate();
}

void ATimedScheduleMatcher::Deinitialize() {
  timerRunning_ = false;
  CancelPendingWait();
  // The bus as it is now: a Dispose may have replaced the one subscribed to.
  if (SignalBusService* service = SignalBusService::TryGet()) {
    service->SignalBus().Unsubscribe(this, &ATimedScheduleMatcher::OnTimeShifted, InvokeTime::Immediate);
  }
}

void ATimedScheduleMatcher::CleanupReferences() {
  timerRunning_ = false;
  CancelPendingWait();
  ClearCaches();
}

void ATimedScheduleMatcher::CancelPendingWait() {
  if (pendingWait_ == nullptr) return;
  auto source = std::move(pendingWait_);
  source->Cancel();
}

void ATimedScheduleMatcher::Reevaluate() {
  const bool result = Matches();
  ReactToNewEvaluationResult(result);
  // A listener may have stopped the watching meanwhile.
  if (!timerRunning_) return;
  CancelPendingWait();
  const platform::TimeSpan delay = result ? TimeToEnd() : TimeToStart();
  if (delay == NEVER || delay == NOT_ACTIVE) return;
  // At the very tick of a boundary the answer turns only after it: wait at least into the next frame.
  const platform::TimeSpan wait = delay.ticks > 0 ? delay : platform::TimeSpan::FromTicks(1);
  pendingWait_ = std::make_unique<platform::async::CancellationTokenSource>();
  auto task = WaitThen(wait, pendingWait_->Token(), [this] { OnWaitElapsed(); });
  task.Forget();
}

void ATimedScheduleMatcher::OnWaitElapsed() {
  pendingWait_.reset();
  Reevaluate();
}

void ATimedScheduleMatcher::OnTimeShifted(const TimeShiftedSignal& /*signal*/) {
  if (!timerRunning_) {
    // Disposed while still subscribed: only the known result follows the clock.
    ReactToNewEvaluationResult(Matches());
    return;
  }
  CancelPendingWait();
  Reevaluate();
}

}  // namespace hollin
