/*
 * Starts or removes the time lock on an item and reports each to tracking. Both commands do
 * nothing, and track nothing, when there is no lock; a start also gives way to a manual unlock
 * already running.
 */
#include "merge_board/time_locks/time_lock_commands.h"

#include <string>

#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/configs/skip_time_lock_cost_configuration.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/time_lock_config.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"

namespace hollin {

bool IsManualUnlockRunning() {
  // Without the item service the answer is no, so a start is not refused.
  const MergeItemService* items = MergeItemService::TryGet();
  return items != nullptr && !items->GetUnlockingItemsInActiveGrid().empty();
}

void StartTimeLockCommand::Execute() {
  TimeLockComponent* lock = item_ ? item_->GetComponent<TimeLockComponent>() : nullptr;
  if (lock == nullptr || IsManualUnlockRunning()) return;
  const auto* config = dynamic_cast<const ITimeLockConfig*>(item_->ItemConfig());
  // An item whose config is no time lock config starts with a duration of 0.
  lock->StartUnlocking(ModuleUtilities::NowUnixMilliseconds(),
                       config != nullptr ? config->TimeLockDuration() : 0.0);
  Hook<ITrackingHook>::Get().TrackEvent(EVENT, {{"itemid", item_->TemplateId()}});
}

void SkipTimeLockCommand::Execute() {
  // The slot is read when the command runs, not when it was created, so the lock skipped is that
  // of the item lying there now.
  const MergeItemPtr item = slot_ ? slot_->Item() : nullptr;
  const TimeLockComponent* lock = item ? item->GetComponent<TimeLockComponent>() : nullptr;
  if (lock == nullptr) return;
  // Time left and cost are taken while the lock is still on the item; after the removal its
  // pointer must not be used.
  const int secondsLeft = lock->SecondsLeft();
  const int cost =
      ConfigService::Get().Load<SkipTimeLockCostConfiguration>().GetTimeLockSkipCost(secondsLeft);
  item->RemoveComponent<TimeLockComponent>();
  changed_ = true;
  Hook<ITrackingHook>::Get().TrackEvent(EVENT, {{"amountspent", std::to_string(cost)},
                                                {"itemid", item->TemplateId()},
                                                {"purchasemode", "app"},
                                                {"currencytype", "hardcurrency"},
                                                {"remainingtime", std::to_string(secondsLeft)},
                                                {"watched_ad", isAdReward_ ? "1" : "0"}});
}

}  // namespace hollin
