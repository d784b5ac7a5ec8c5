#pragma once
// The time provider of development builds: the normal time plus a stored shift, so testers can jump
// ahead without touching the device clock.

#include <cstdint>
#include <string_view>

#include "frame/time/time_provider.h"

namespace hollin {

class CheatableTimeProvider final : public TimeProvider {
 public:
  static constexpr std::string_view CHEATED_DELTA_PREF_KEY = "cheatedTimeDelta";

  CheatableTimeProvider();

  // Adds the whole seconds of the span (truncated), stores the sum and fires TimeShiftedSignal.
  void ShiftTime(platform::TimeSpan span);
  // Back to no shift; stores 0 and fires TimeShiftedSignal.
  void ResetTimeShift();

  int32_t cheatedTimeDeltaInSeconds() const { return cheatedTimeDeltaInSeconds_; }

 protected:
  platform::TimeSpan Shift() const override;

 private:
  void Store();

  int32_t cheatedTimeDeltaInSeconds_ = 0;
};

}  // namespace hollin
