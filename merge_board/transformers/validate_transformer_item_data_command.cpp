/*
 * Repairs the remaining requirements of transformer items on all loaded boards by matching each
 * saved list to its config. Execute finds the items, and Reconcile rebuilds one list at a time.
 */
#include "merge_board/transformers/validate_transformer_item_data_command.h"

#include <algorithm>
#include <memory>

#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/configs/merge_item_config.h"

namespace hollin {

// For config amounts 5, 3, 2 and entries (0, 7), (0, 1), (4, 2), (2, 1), written as index and
// amount, the second is a repeat and the third is out of range. Index 1 is then added with 3 and
// the 7 is capped, which leaves (0, 5), (2, 1), (1, 3).
void ValidateTransformerItemDataCommand::Reconcile(
    std::vector<TransformerRequirementData>& entries,
    const std::vector<TransformerRequirementConfigData>& requirements) {
  const int count = static_cast<int>(requirements.size());
  std::vector<bool> seen(requirements.size(), false);
  std::vector<TransformerRequirementData> kept;
  kept.reserve(requirements.size());
  for (const TransformerRequirementData& entry : entries) {
    if (entry.index < 0 || entry.index >= count || seen[static_cast<std::size_t>(entry.index)]) continue;
    seen[static_cast<std::size_t>(entry.index)] = true;
    kept.push_back(entry);
  }
  for (int index = 0; index < count; ++index) {
    if (!seen[static_cast<std::size_t>(index)])
      kept.push_back({index, requirements[static_cast<std::size_t>(index)].amount});
  }
  // Every index in kept was range-checked or generated above, so the lookup stays within
  // requirements.
  for (TransformerRequirementData& entry : kept)
    entry.amount = std::min(entry.amount, requirements[static_cast<std::size_t>(entry.index)].amount);
  entries = std::move(kept);
}

void ValidateTransformerItemDataCommand::Execute() {
  InventoryService* inventories = InventoryService::TryGet();
  if (inventories == nullptr) return;
  for (const std::shared_ptr<MergeGrid>& grid : inventories->GetAllMergeGrids()) {
    if (grid == nullptr) continue;
    for (const InventorySlotPtr& slot : grid->GetInventory().Slots()) {
      if (!slot || slot->IsEmpty()) continue;
      const MergeItemPtr& item = slot->Item();
      auto* transformer = item->GetComponent<TransformerComponent>();
      const auto* config = dynamic_cast<const MergeItemConfig*>(item->ItemConfig());
      if (transformer == nullptr || config == nullptr) continue;
      // Items and currency are repaired separately, since each list counts its indexes from its
      // own requirements.
      Reconcile(transformer->remainingRequiredItems, config->itemRequirements);
      Reconcile(transformer->remainingRequiredCurrency, config->currencyRequirements);
    }
  }
}

}  // namespace hollin
