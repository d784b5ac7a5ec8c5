/*
 * Checks a bubble's end time against the caller's clock: with an end of 100, three seconds are
 * left at 97 and none at 100, where the timer counts as ended unless the bubble is being opened.
 */
#include "merge_engine/items/components/bubble_component.h"

#include <algorithm>

namespace hollin {

bool BubbleComponent::IsTimerEnded(int64_t nowUnixSeconds) const {
  if (isManuallyOpening_) return false;
  return nowUnixSeconds >= timerEndTimestamp;
}

platform::TimeSpan BubbleComponent::TimeUntilTimerEnd(int64_t nowUnixSeconds) const {
  const int64_t seconds = std::max<int64_t>(timerEndTimestamp - nowUnixSeconds, 0);
  return platform::TimeSpan::FromTicks(seconds * platform::TimeSpan::TICKS_PER_SECOND);
}

}  // namespace hollin
