/*
 * Sets when a time lock ends and reports the seconds left. The end is stored as an absolute time,
 * so nothing has to tick; isUnlocking tells whether it has been set.
 */
#include "merge_engine/items/components/time_lock_component.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "frame/time/time_provider_static.h"
#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/configs/time_lock_config.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

void TimeLockComponent::StartUnlocking(int64_t nowUnixMs, double durationSeconds) {
  unlockingAtTimestamp = nowUnixMs + static_cast<int64_t>(std::llround(durationSeconds * 1000.0));
  isUnlocking = true;
}

int TimeLockComponent::SecondsLeft(int64_t nowUnixMs) const {
  // nearbyint rounds halves to even in the default rounding mode.
  const double seconds = std::nearbyint(static_cast<double>(unlockingAtTimestamp - nowUnixMs) / 1000.0);
  // Clamped before the cast, since converting a double outside the range of int is undefined.
  return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT_MAX)));
}

int TimeLockComponent::SecondsLeft() const {
  return SecondsLeft(TimeProviderStatic::Get().GetTime().ToUnixTimeMilliseconds());
}

void TimeLockComponent::Initialize(const MergeItem& owner) {
  const IItemConfig* config = owner.ItemConfig();
  // A component that is already unlocking, such as one read from a save, keeps its end time when
  // it is added to an item.
  if (isUnlocking || config == nullptr || !config->HasCustomProperty<AutoStartUnlockingItemProperty>())
    return;
  const auto* timeLock = dynamic_cast<const ITimeLockConfig*>(config);
  // A config without a time lock gives a duration of 0, so the unlock time is the current time.
  StartUnlocking(TimeProviderStatic::Get().GetTime().ToUnixTimeMilliseconds(),
                 timeLock ? timeLock->TimeLockDuration() : 0.0);
}

}  // namespace hollin
