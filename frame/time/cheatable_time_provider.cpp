/*
 * Keeps a signed shift in whole seconds, read from the preferences at construction, and hands it
 * to the base provider, which adds it when GetTime computes the instant. Both ways of changing the
 * shift end in Store, which saves, drops the cached time and then signals.
 */
#include "frame/time/cheatable_time_provider.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/signals/signal_bus_service.h"
#include "frame/signals/time_shifted_signal.h"
#include "platform/engine/player_prefs.h"

namespace hollin {

using platform::TimeSpan;

CheatableTimeProvider::CheatableTimeProvider()
    : cheatedTimeDeltaInSeconds_(platform::PlayerPrefs::GetInt(CHEATED_DELTA_PREF_KEY, 0)) {}

void CheatableTimeProvider::ShiftTime(TimeSpan span) {
  // The 64-bit sum can be clamped instead of overflowing; 1.9 s adds 1 and -1.9 s adds -1.
  const int64_t sum = int64_t{cheatedTimeDeltaInSeconds_} + span.ticks / TimeSpan::TICKS_PER_SECOND;
  cheatedTimeDeltaInSeconds_ = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  Store();
}

void CheatableTimeProvider::ResetTimeShift() {
  cheatedTimeDeltaInSeconds_ = 0;
  Store();
}

TimeSpan CheatableTimeProvider::Shift() const {
  return TimeSpan::FromTicks(int64_t{cheatedTimeDeltaInSeconds_} * TimeSpan::TICKS_PER_SECOND);
}

void CheatableTimeProvider::Store() {
  platform::PlayerPrefs::SetInt(CHEATED_DELTA_PREF_KEY, cheatedTimeDeltaInSeconds_);
  // Must come before the signal: a handler reading the clock in this frame would otherwise get the
  // time cached before the shift.
  Invalidate();
  if (auto* signals = SignalBusService::TryGet()) signals->SignalBus().Fire(TimeShiftedSignal{});
}

}  // namespace hollin
