/*
 * Rules whose conditions hold are first folded into two tables keyed by template id, one for board
 * slots and one for the item queue, and then each grid is walked against them. Conditions and
 * family lists are therefore read once per run, however many grids there are. The queue is
 * processed before the slots, and the grid's signal follows both. The undo stack and the selection
 * are dealt with once, after the last grid.
 */
#include "merge_board/removal/item_removal_from_merge_board_command.h"

#include <unordered_map>

#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/removal/item_removal_config.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/undo/i_undo_service.h"
#include "merge_engine/configs/merge_item_config.h"

namespace hollin {

namespace {

using ReplacementMap = std::unordered_map<std::string, std::string>;

// Without an item service the list is empty, so a family rule then matches nothing while
// single-item rules still apply.
std::vector<std::string> ItemServiceFamilyItems(const std::string& family) {
  std::vector<std::string> ids;
  MergeItemService* items = MergeItemService::TryGet();
  if (items == nullptr) return ids;
  for (const MergeItemConfigPtr& config : items->GetItemsOfFamily(family)) {
    if (config != nullptr) ids.push_back(config->TemplateId());
  }
  return ids;
}

// The replacement of an item of `templateId`: null when the replacement is empty or no config knows it.
MergeItemPtr MakeReplacement(MergeGrid& grid, const std::string& replacementId) {
  if (replacementId.empty()) return nullptr;
  IMergeItemFactory& factory = grid.GetMergeEngine().ItemFactory();
  ItemConfigPtr config = factory.FindConfigForTemplate(replacementId);
  return config != nullptr ? factory.Create(config) : nullptr;
}

}  // namespace

ItemRemovalFromMergeBoardCommand::ItemRemovalFromMergeBoardCommand(
    const ItemRemovalDefinitionsConfig* definitions, std::vector<std::shared_ptr<MergeGrid>> grids,
    SignalBus* bus, FamilyItems familyItems)
    : definitions_(definitions),
      grids_(std::move(grids)),
      bus_(bus),
      familyItems_(familyItems ? std::move(familyItems) : FamilyItems(&ItemServiceFamilyItems)) {
  // Looked up once, at construction. If no bus is found, Execute still changes the grids and only
  // leaves out the signals.
  if (bus_ == nullptr) {
    if (SignalBusService* service = SignalBusService::TryGet()) bus_ = &service->SignalBus();
  }
}

void ItemRemovalFromMergeBoardCommand::Execute() {
  if (definitions_ == nullptr) return;
  ReplacementMap slotMap;
  ReplacementMap queueMap;
  for (const ItemRemovalConfig* config : definitions_->itemRemovalConfigs) {
    if (config == nullptr || !config->RemovalConditionsMet()) continue;
    for (const FamilyRemovalConfigData& family : config->familiesToRemove) {
      for (const std::string& id : familyItems_(family.familyToRemove)) {
        // Both tables get the same ids, but the values may differ: an item can turn into one thing
        // on the board and another in the queue.
        slotMap[id] = family.transformsInto;
        queueMap[id] = family.ItemQueueTransformsInto();
      }
    }
    // Items win over families only inside one config. A family rule in a later config still
    // overwrites an item rule from an earlier one.
    for (const ItemRemovalConfigData& item : config->itemsToRemove) {
      slotMap[item.itemToRemove] = item.transformsInto;
      queueMap[item.itemToRemove] = item.ItemQueueTransformsInto();
    }
  }

  for (const std::shared_ptr<MergeGrid>& grid : grids_) {
    if (grid == nullptr) continue;
    grid->GetItemQueue().ProcessAll([&](const MergeItemPtr& item) -> MergeItemPtr {
      if (item == nullptr) return nullptr;
      auto found = queueMap.find(item->TemplateId());
      // Handing back the same item leaves the queue entry as it was; null stands for no
      // replacement.
      return found == queueMap.end() ? item : MakeReplacement(*grid, found->second);
    });
    for (const InventorySlotPtr& slot : grid->GetInventory().Slots()) {
      if (!slot->isActive || slot->IsEmpty()) continue;
      auto found = slotMap.find(slot->Item()->TemplateId());
      if (found == slotMap.end()) continue;
      // Cleared before the replacement is made, so the slot simply stays empty when there is none.
      // The id passed on belongs to the table, not to the item just taken out.
      slot->Clear();
      if (MergeItemPtr replacement = MakeReplacement(*grid, found->second)) slot->SetItem(replacement);
    }
    // Fired even when no rule matched anything in this grid.
    if (bus_ != nullptr) bus_->Fire(MergeGridUpdatedSignal{grid});
  }

  Hook<IUndoService>::Get().Clear();
  if (MergeSceneController* board = MergeSceneController::Get()) board->SetSelectedMergeSlotView(nullptr);
}

}  // namespace hollin
