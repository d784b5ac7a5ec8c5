#pragma once
// What a plain merge may drop besides its result, run by the board after the blocked items are
// updated: first the active grid's bonus items, then at most one bubble. The special bubble comes first
// when the remote key allows it, no tutorial runs and a high-value video could open it (which restarts
// that path's cooldown); else the regular bubble, a copy of the merged item; else, with gem popping
// on, a special bubble by its chance. A module that finds no free slot or no loot spawns nothing and
// the next one is asked. A transformer merge or a refused merge drops nothing.

#include <memory>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class AbstractTriggerModule;
class MergeGrid;
class MergeResult;

inline constexpr const char* SPECIAL_BUBBLE_LAST_SPAWN_KEY = "specialbubblelastspawntimestamp";

class BonusTriggerCommand final : public ASyncCommand {
 public:
  // `location`: the merge slot, where the drops fly from.
  BonusTriggerCommand(std::shared_ptr<MergeResult> result, InventorySlotPtr location)
      : result_(std::move(result)), location_(std::move(location)) {}
  void Execute() override;

 private:
  void DropBonusItems(MergeGrid& grid, const MergeItemPtr& merged);
  // Applies the module's bubble for the merged item; false when it gave none.
  bool TrySpawnBubble(AbstractTriggerModule* module, const MergeItemPtr& merged);

  std::shared_ptr<MergeResult> result_;
  InventorySlotPtr location_;
};

}  // namespace hollin
