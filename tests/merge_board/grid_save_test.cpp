// The boards and their queues in every save, reset grids, and the legacy stash record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grids_fixture.h"
#include "save/game_data/game_data_service.h"

namespace hollin {
namespace {

using GridSave = testing::GridsFixture;

// A full round trip: one service changes three grids and two queues and packs them, then a second
// service starts from the same document. The items sit in the last slot of each board, 8 of 9, 34
// of 35 and 62 of 63, so a board cut short would lose them.
TEST_F(GridSave, BoardsAndQueuesComeBackFromTheSave) {
  SaveGrid("old_event", Board(6, {"coin_1"}, 3));  // saved, reset elsewhere: kept until reset here
  {
    auto& inventory = StartInventory();
    inventory.GetMainMergeGrid()->GetInventory().Slots()[8]->SetItem(factory.Create("wood_3"));
    inventory.AddQueueItemsToGrid("coin_1", 1, "main");
    auto evt = inventory.GetMergeGrid("evt");
    evt->GetInventory().Slots()[34]->SetItem(factory.Create("wood_1"));
    inventory.AddQueueItemsToGrid("wood_0", 2, "evt");
    inventory.GetExtraInventoryMergeGrid()->GetInventory().Slots()[62]->SetItem(factory.Create("coin_0"));
    inventory.PackGrids(data);
    // The first service is gone before the second starts, so what the second one shows can only
    // come from the document.
    inventory.Dispose();
    service.reset();
  }
  auto& inventory = StartInventory();
  auto main = inventory.GetMainMergeGrid();
  EXPECT_EQ(IdAt(*main, 8), "wood_3");
  EXPECT_EQ(IdAt(*main, 0), "wood_0") << "the layout's items are part of the saved board";
  ASSERT_EQ(main->GetItemQueue().Count(), 1);
  EXPECT_EQ(main->GetItemQueue().Peek()->TemplateId(), "coin_1");
  ASSERT_TRUE(inventory.IsMergeGridLoaded("evt")) << "every saved grid is loaded at start";
  auto evt = inventory.GetMergeGrid("evt");
  EXPECT_EQ(IdAt(*evt, 34), "wood_1");
  EXPECT_EQ(evt->GetItemQueue().Count(), 2);
  auto stash = inventory.GetExtraInventoryMergeGrid();
  EXPECT_EQ(IdAt(*stash, 62), "coin_0") << "an inactive slot keeps its item";
  EXPECT_FALSE(stash->GetInventory().Slots()[62]->isActive);
  EXPECT_EQ(IdAt(*inventory.GetMergeGrid("old_event"), 0), "coin_1");
}

// A reset has to remove the grid from memory and from the save document. If the saved entry
// stayed, the next request would bring the old board back instead of the layout.
TEST_F(GridSave, ResetDropsTheGridAndItsSavedEntries) {
  SaveGrid("sleeping", Board(4, {"wood_2"}, 2));
  auto& inventory = StartInventory();
  auto evt = inventory.GetMergeGrid("evt");
  evt->GetInventory().Slots()[3]->SetItem(factory.Create("wood_3"));
  inventory.SetActiveGrid("evt");
  // Packing first gives "evt" a saved entry, without which the reset would have nothing to remove
  // from the document.
  inventory.PackGrids(data);

  inventory.ResetMergeGrid("evt");
  EXPECT_FALSE(inventory.IsMergeGridLoaded("evt"));
  EXPECT_TRUE(inventory.IsMainGridActive()) << "the reset grid is no longer shown";
  auto names =
      platform::json::FromValue<MergeGridsData>(*data.FindRecord(MERGE_GRIDS_DATA_KEY)).SavedGridNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "evt"), 0);
  auto fresh = inventory.GetMergeGrid("evt");
  ASSERT_NE(fresh, nullptr);
  // The local evt still holds the old grid, so its address can't have been reused and a different
  // pointer proves a new object.
  EXPECT_NE(fresh, evt);
  EXPECT_EQ(IdAt(*fresh, 3), "") << "built from its layout again";

  inventory.ResetMergeGrid("sleeping");
  // Resetting a name that was never loaded or saved must do no harm.
  inventory.ResetMergeGrid("never_loaded");
  inventory.PackGrids(data);
  names = platform::json::FromValue<MergeGridsData>(*data.FindRecord(MERGE_GRIDS_DATA_KEY)).SavedGridNames();
  // Main isn't listed although it was packed too, because its board goes into a record of its own.
  EXPECT_EQ(names, (std::vector<std::string>{"extra_inventory", "evt"}));
}

// Nothing here calls PackGrids: the boards must reach the document because the service was given
// the save service. Main is expected under "inventoryData", its queue under "itemQueueData", and
// the stash under "mergeGridsData".
TEST_F(GridSave, EverySaveOfTheSaveServicePacksTheBoards) {
  auto& save = StartService<GameDataService>();
  InventoryServiceContext context = Context();
  // The service must read and write the document of the save service, not the fixture's own, or
  // the records checked below would never change.
  context.factory.data = &save.Data();
  context.saveService = &save;
  service = std::make_unique<InventoryService>();
  service->Init(std::move(context));
  service->GetMainMergeGrid()->GetInventory().Slots()[2]->SetItem(factory.Create("coin_1"));
  ASSERT_TRUE(save.Serialize(false));
  const auto main =
      platform::json::FromValue<SerializableHollinInventoryData>(*save.Data().FindRecord("inventoryData"));
  ASSERT_TRUE(main.inventory.has_value());
  EXPECT_EQ(main.inventory->size, 9);
  EXPECT_EQ(main.inventory->items.size(), 4u);
  ASSERT_NE(save.Data().FindRecord("itemQueueData"), nullptr);
  const auto grids = platform::json::FromValue<MergeGridsData>(*save.Data().FindRecord("mergeGridsData"));
  EXPECT_EQ(grids.SavedGridNames(), (std::vector<std::string>{"extra_inventory"}));

  service->Dispose();
  service.reset();
  // The record is removed after Dispose, so it could only return if the disposed service still
  // took part in the save.
  save.Data().RemoveRecord("mergeGridsData");
  ASSERT_TRUE(save.Serialize(false));
  EXPECT_EQ(save.Data().FindRecord("mergeGridsData"), nullptr) << "a disposed service packs nothing";
}

// The number 7 stands where the saved grids belong, so the record can't be read. The start logs
// that once and goes on, and packing then writes new data under the usual key while the old value
// survives under the key with "_unreadable".
TEST_F(GridSave, AnUnreadableRecordIsKeptAsideNotWrittenOver) {
  data.SetRecord(MERGE_GRIDS_DATA_KEY, platform::json::detail::ParseText(R"({"mergeGrids": 7})"));
  auto& inventory = StartInventory();
  EXPECT_EQ(ErrorsMentioning("Save record 'mergeGridsData' can't be read"), 1);
  inventory.PackGrids(data);
  ASSERT_NE(data.FindRecord("mergeGridsData_unreadable"), nullptr);
  EXPECT_EQ(data.FindRecord("mergeGridsData_unreadable")->at("mergeGrids"), 7);
}

// Legacy stash records: the old slots by the table, the rest into free slots, then the stash queue.
TEST_F(GridSave, TheLegacyStashRecordMovesIntoTheStashOnce) {
  struct Case {
    const char* name;
    SerializableInventory legacy;
    const char* stashSuffix;  // the stash's layout: "" (63 slots) or "small" (3 slots)
    bool stashSaved;          // the save already has the stash grid: no migration
    std::vector<std::pair<int, std::string>> expected;  // stash slot -> template id
    int queued;
  };
  // Index is the old slot number. Empty texts become slots without an item, and those count too:
  // they clear what the stash's layout had put in the matching new slot.
  std::vector<std::string> twentyTwo(22, "");
  twentyTwo[1] = "wood_1";   // old 1 -> new 1
  twentyTwo[5] = "wood_3";   // old 5 -> new 16, past the small stash
  twentyTwo[17] = "coin_1";  // old 17 -> new 37
  twentyTwo[20] = "wood_2";  // past the table
  twentyTwo[21] = "coin_0";
  // In the small stash only old slot 1 finds its new slot. Slots 16 and 37 don't exist there, so
  // wood_3 and coin_1 take the free slots 0 and 2, and wood_2 and coin_0 go to the queue, which
  // makes 2 queued. In the full stash the two items past the table take slots 0 and 2.
  const Case cases[] = {
      {"size 0 runs no migration", Board(0), "", false, {{0, "wood_1"}}, 0},
      {"old slot 5 goes to stash slot 16",
       Board(20, {"", "", "", "", "", "wood_3"}),
       "",
       false,
       {{16, "wood_3"}, {0, ""}},  // an empty old slot empties the new one
       0},
      {"past the table: free slots",
       Board(22, twentyTwo),
       "",
       false,
       {{1, "wood_1"}, {16, "wood_3"}, {37, "coin_1"}, {0, "wood_2"}, {2, "coin_0"}},
       0},
      {"past the stash's end: free slots, then the queue",
       Board(22, twentyTwo),
       "small",
       false,
       {{1, "wood_1"}, {0, "wood_3"}, {2, "coin_1"}},
       2},
      {"a saved stash wins", Board(20, {"coin_1"}), "", true, {{0, ""}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = GameData::NewDocument(1'700'000'000);
    data.SetRecord(InventoryService::LEGACY_EXTRA_INVENTORY_KEY, platform::json::ToValue(c.legacy));
    if (c.stashSaved) SaveGrid("extra_inventory", Board(10, {}, 5));
    // Set in every row, so the "small" of one row doesn't carry over to the next.
    remote[InventoryService::INITIAL_EXTRA_INVENTORY_SUFFIX_KEY] = c.stashSuffix;
    if (service) service->Dispose();
    auto stash = StartInventory().GetExtraInventoryMergeGrid();
    for (const auto& [slot, id] : c.expected) EXPECT_EQ(IdAt(*stash, slot), id) << "stash slot " << slot;
    EXPECT_EQ(stash->GetItemQueue().Count(), c.queued);
    EXPECT_FALSE(data.HasRecord(InventoryService::LEGACY_EXTRA_INVENTORY_KEY)) << "read once";
    // When a saved stash wins, the legacy record isn't lost but kept under another key. After a
    // migration, or for size 0, no such copy is left.
    EXPECT_EQ(data.HasRecord("extraInventory_unmigrated"), c.stashSaved);
  }

  data = GameData::NewDocument(1'700'000'000);
  // A record that holds a JSON null differs from a missing one: the key exists and has to be
  // removed without an error.
  data.SetRecord(InventoryService::LEGACY_EXTRA_INVENTORY_KEY, platform::json::Value());
  service->Dispose();
  ClearLogs();
  StartInventory();
  EXPECT_FALSE(data.HasRecord(InventoryService::LEGACY_EXTRA_INVENTORY_KEY)) << "null counts as absent";
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
