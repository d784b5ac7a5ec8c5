#pragma once
// Starting and skipping a time lock. One manual unlock runs at a time across the main board and the
// stash (or on the event board that is shown); locks that start by themselves never block one.
// Neither command charges anything: the board screen takes the payment before it queues a skip.

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

// A manual unlock runs (the start refuses a second one, the panel says so).
bool IsManualUnlockRunning();

class StartTimeLockCommand final : public ASyncCommand {
 public:
  static constexpr const char* EVENT = "unlockstarted";

  explicit StartTimeLockCommand(MergeItemPtr item) : item_(std::move(item)) {}
  void Execute() override;

 private:
  MergeItemPtr item_;
};

// Removes the slot's time lock at once and tracks the skip with the gem cost it stood for (also when a
// video paid). Changed() tells whether there was a lock to skip.
class SkipTimeLockCommand final : public ASyncCommand {
 public:
  static constexpr const char* EVENT = "skiptimelock";

  SkipTimeLockCommand(InventorySlotPtr slot, bool isAdReward)
      : slot_(std::move(slot)), isAdReward_(isAdReward) {}
  void Execute() override;
  bool Changed() const { return changed_; }

 private:
  InventorySlotPtr slot_;
  bool isAdReward_;
  bool changed_ = false;
};

}  // namespace hollin
