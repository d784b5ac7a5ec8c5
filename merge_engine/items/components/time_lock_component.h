#pragma once
// A time lock: the item opens once its unlock time is reached. Times are Unix milliseconds.

#include <cstdint>

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class TimeLockComponent : public AMergeItemComponent<TimeLockComponent> {
 public:
  int64_t unlockingAtTimestamp = 0;
  bool isUnlocking = false;

  // The unlock ends `durationSeconds` after now.
  void StartUnlocking(int64_t nowUnixMs, double durationSeconds);
  // Whole seconds until the unlock time, rounded to the nearest (halves to even), within [0, int max].
  // Note it shows 0 up to half a second before the item can really be opened.
  int SecondsLeft(int64_t nowUnixMs) const;
  // The same at the time provider's current time.
  int SecondsLeft() const;

  // Items whose config has AutoStartUnlockingItemProperty start unlocking as soon as the component is
  // added, for their config's TimeLockDuration.
  void Initialize(const MergeItem& owner) override;

  PLATFORM_RECORD(TimeLockComponent, unlockingAtTimestamp, isUnlocking)
};

}  // namespace hollin
