/*
 * Picks a look from the time left whenever the base countdown renders, and refreshes the countdown
 * as soon as a time shift is signalled. The subscription is made in the constructor, if the signal
 * bus exists then, and undone in the destructor.
 */
#include "frame/time/countdown_label_with_states.h"

#include <utility>

#include "frame/signals/signal_bus_service.h"
#include "frame/signals/time_shifted_signal.h"

namespace hollin {

CountdownLabelWithStates::CountdownLabelWithStates(ICountdownLabelView& view, ICountdownStatesView& states,
                                                   std::vector<double> thresholdsSeconds)
    : CountdownLabel(view), states_(states), thresholds_(std::move(thresholdsSeconds)) {
  if (auto* signals = SignalBusService::TryGet()) {
    signals->SignalBus().Subscribe(this, &CountdownLabelWithStates::OnTimeShifted, InvokeTime::Immediate);
    subscribed_ = true;
  }
}

CountdownLabelWithStates::~CountdownLabelWithStates() {
  if (!subscribed_) return;
  if (auto* signals = SignalBusService::TryGet()) {
    signals->SignalBus().Unsubscribe(this, &CountdownLabelWithStates::OnTimeShifted, InvokeTime::Immediate);
  }
}

void CountdownLabelWithStates::OnTimeShifted(const TimeShiftedSignal&) {
  Refresh();
}

void CountdownLabelWithStates::OnRemainingTimeChanged(platform::TimeSpan remaining) {
  if (thresholds_.empty()) return;
  const double seconds = remaining.TotalSeconds();
  // With thresholds 3600, 60 and 0, 90 s picks look 1, while -1 s reaches none of them and keeps
  // this last index.
  std::size_t state = thresholds_.size() - 1;
  for (std::size_t i = 0; i < thresholds_.size(); ++i) {
    if (seconds >= thresholds_[i]) {
      state = i;
      break;
    }
  }
  // Empty until the first look is shown, so that one is always sent. It survives a new Setup,
  // which therefore does not send an unchanged look again.
  if (shown_ == state) return;
  shown_ = state;
  states_.ShowState(state);
}

}  // namespace hollin
