/*
 * Finds a board by name among the loaded ones and tells whether a given board bears that name.
 */
#include "conditions/board_matcher_helpers.h"

#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"

namespace hollin {

std::shared_ptr<MergeGrid> LoadedGrid(InventoryService* inventory, const std::string& gridName) {
  // A missing service counts as not loaded, so callers need only test for null.
  if (inventory == nullptr || !inventory->IsMergeGridLoaded(gridName)) return nullptr;
  return inventory->GetMergeGrid(gridName);
}

bool IsGrid(const std::shared_ptr<MergeGrid>& grid, const std::string& gridName) {
  return grid != nullptr && grid->Name() == gridName;
}

}  // namespace hollin
