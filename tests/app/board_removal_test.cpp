// A removal run on the booted board leaves nothing to take back: the sale before it can no longer be
// undone, and nothing stays selected.

#include <gtest/gtest.h>

#include <memory>

#include "merge_board/grids/inventory_service.h"
#include "merge_board/removal/item_removal_config.h"
#include "merge_board/removal/item_removal_from_merge_board_command.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"

namespace hollin {
namespace {

using BoardRemoval = testing::BoardFixture;

TEST_F(BoardRemoval, ARunForgetsTheLastSaleAndTheSelection) {
  testing::ItemPricingDouble pricing;
  // The double stands in for the item prices from before the board boots, so the sale below is
  // priced by it.
  Hook<IItemPricingService>::Set(&pricing);
  BootToBoard();
  // Puts the real undo service behind the hook, so the sale leaves an entry for the removal to
  // clear.
  Hook<IUndoService>::Set(&UndoService::Get());
  Put(20, "coin_2");
  Put(21, "coin_1");
  Board().DisposeMergeItem(SlotAt(20)->Item());
  Step(3);
  // Without an undo on offer here, the check for an empty undo stack at the end would pass for
  // nothing.
  ASSERT_TRUE(UndoService::Get().IsNextUndo<UndoDisposeItemAction>());
  // Selects the very slot whose coin the rule removes, so an empty selection afterwards is the
  // work of the run.
  Board().SetSelectedMergeSlotView(&ViewAt(21));

  ItemRemovalConfig rule;
  rule.itemsToRemove.push_back({"coin_1", "", false, ""});
  ItemRemovalDefinitionsConfig definitions;
  definitions.itemRemovalConfigs.push_back(&rule);
  // The definitions hold only a pointer to the rule, so both locals must outlive Execute.
  ItemRemovalFromMergeBoardCommand(&definitions, InventoryService::Get().GetAllMergeGrids()).Execute();
  Step(2);

  EXPECT_EQ(At(21), "-");
  EXPECT_FALSE(UndoService::Get().GetNextUndoType().has_value()) << "the sold coin stays sold";
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  // The hook holds the address of a local, so it is released before that local goes out of scope.
  Hook<IItemPricingService>::ResetIf(&pricing);
}

}  // namespace
}  // namespace hollin
