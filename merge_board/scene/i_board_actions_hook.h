#pragma once
// Board features the board screen calls that later board parts build: the automatic triggers and the
// no-energy popup.
// Reached through Hook<IBoardActionsHook>; each owner installs it. Until then there are no triggers to
// clear and no popup opens.

#include <memory>
#include <string>

#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class MergeGrid;

class IBoardActionsHook {
 public:
  virtual ~IBoardActionsHook() = default;
  virtual void ClearAllScheduledTriggers() {}
  // Schedules the item's automatic processing on `board` after `seconds` (negative counts as zero; an
  // earlier pending trigger for the item stays).
  virtual void RegisterTrigger(MergeItem& /*item*/, MergeGrid& /*board*/, float /*seconds*/) {}
  virtual void ShowNoEnergyPopup() {}
};

}  // namespace hollin
