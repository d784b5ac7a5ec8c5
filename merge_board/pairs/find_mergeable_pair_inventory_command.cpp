/*
 * Asks the merge helper for a recommended pair on the active grid and plays the nudge effect on
 * both slots' views. It does nothing while the stash is active, or when the board scene, a grid or
 * a complete pair is missing.
 */
#include "merge_board/pairs/find_mergeable_pair_inventory_command.h"

#include <memory>

#include "merge_board/grids/inventory_service.h"
#include "merge_board/pairs/merge_helper.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"

namespace hollin {

FindMergeablePairInventoryCommand::FindMergeablePairInventoryCommand(InventoryService* inventory,
                                                                     MergeSceneController* board)
    : inventory_(inventory != nullptr ? inventory : InventoryService::TryGet()),
      board_(board != nullptr ? board : MergeSceneController::Get()) {}

void FindMergeablePairInventoryCommand::Execute() {
  if (inventory_ == nullptr || board_ == nullptr || inventory_->IsExtraInventoryActive()) return;
  const std::shared_ptr<MergeGrid>& grid = inventory_->ActiveMergeGrid();
  if (grid == nullptr) return;
  const MergeHelper::RecommendedSlots pair = MergeHelper::GetRecommendedSlots(*grid);
  if (pair.slotA == nullptr || pair.slotB == nullptr) return;
  for (const InventorySlotPtr& slot : {pair.slotA, pair.slotB}) {
    MergeSlotView* view = board_->GetSlotViewForSlot(slot);
    // A slot without a view is skipped on its own, so the other one can still be nudged.
    if (view == nullptr) continue;
    // Each view receives its own trigger object, as ownership passes with the unique pointer; both
    // carry the same nudge count.
    view->TriggerVfx(std::make_unique<ItemNudgeVfxTrigger>(pair.nudgeCount));
    view->UpdateComponents();
  }
}

}  // namespace hollin
