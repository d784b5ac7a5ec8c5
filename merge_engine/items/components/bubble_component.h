#pragma once
// An item inside a bubble: it pops into another item when its timer ends, unless it is being opened.
// Times are Unix seconds.

#include <cstdint>

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/json_record.h"

namespace hollin {

class BubbleComponent : public AMergeItemComponent<BubbleComponent> {
 public:
  // Spawn time + the bubble config's duration.
  int64_t timerEndTimestamp = 0;
  // The golden bubble.
  bool isSpecialBubble = false;
  bool canBeBrokenWithRV = true;

  bool IsSpecialBubble() const { return isSpecialBubble; }
  bool CanBeBrokenWithRV() const { return canBeBrokenWithRV; }

  // Set while the player is opening the bubble, so the time-out never pops it meanwhile. Not saved: no
  // opening survives a restart.
  bool IsManuallyOpening() const { return isManuallyOpening_; }
  void SetManuallyOpening(bool opening) { isManuallyOpening_ = opening; }

  bool IsTimerEnded(int64_t nowUnixSeconds) const;
  // Whole seconds until the end, never negative.
  platform::TimeSpan TimeUntilTimerEnd(int64_t nowUnixSeconds) const;

 private:
  bool isManuallyOpening_ = false;

  PLATFORM_RECORD(BubbleComponent, timerEndTimestamp, isSpecialBubble, canBeBrokenWithRV)
};

}  // namespace hollin
