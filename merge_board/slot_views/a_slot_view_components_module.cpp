/*
 * Parks one call's arguments in members so that CreateComponents and the templated helpers reach
 * them without parameters. The vectors, grid, view and output array stay the caller's, so the
 * stored addresses must not be used once the call returns.
 */
#include "merge_board/slot_views/a_slot_view_components_module.h"

namespace hollin {

int ASlotViewComponentsModule::GetComponents(MergeItem* item,
                                             const std::vector<ASlotViewComponent*>& previousComponents,
                                             const std::vector<ASlotViewComponent*>& newComponents,
                                             const ModuleItemInfo& info, IGridInfo& grid, ISlotView& view,
                                             std::span<ASlotViewComponent*> results) {
  previousStateComponents = &previousComponents;
  newStateComponents = &newComponents;
  resultComponents = results;
  gridInfo = &grid;
  slotView = &view;
  isItemSelected = info.isItemSelected;
  isLocked = info.isLocked;
  isBlocked = info.isBlocked;
  isInBubble = info.isInBubble;
  // Zeroed first because the helper uses it as the next write index.
  resultComponentsAmount = 0;
  CreateComponents(item);
  return resultComponentsAmount;
}

}  // namespace hollin
