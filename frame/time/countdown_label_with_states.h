#pragma once
// A countdown that also switches between designer looks by the time left, and follows the
// development time shift at once.
//
// Thresholds are seconds left in descending order: look i shows while the time left is at least
// thresholds[i] and below every earlier threshold; below the last one the last look stays.

#include <cstddef>
#include <optional>
#include <vector>

#include "frame/time/countdown_label.h"

namespace hollin {

struct TimeShiftedSignal;

class ICountdownStatesView {
 public:
  virtual ~ICountdownStatesView() = default;
  virtual void ShowState(std::size_t index) = 0;
};

class CountdownLabelWithStates final : public CountdownLabel {
 public:
  CountdownLabelWithStates(ICountdownLabelView& view, ICountdownStatesView& states,
                           std::vector<double> thresholdsSeconds);
  ~CountdownLabelWithStates() override;

  void OnTimeShifted(const TimeShiftedSignal& signal);

 protected:
  void OnRemainingTimeChanged(platform::TimeSpan remaining) override;

 private:
  ICountdownStatesView& states_;
  std::vector<double> thresholds_;
  std::optional<std::size_t> shown_;
  bool subscribed_ = false;
};

}  // namespace hollin
