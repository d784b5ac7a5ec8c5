// A content change never deletes items: saved items whose template the content lost stay in the
// grid's saved records through every save, and come back on the first start that knows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "grids_fixture.h"

namespace hollin {
namespace {

using testing::GridItemConfig;

// A run here is a service started on the shared document. Tests switch the content between runs
// and read the document to see what was kept.
class UnknownTemplatesOnGrids : public testing::GridsFixture {
 protected:
  // The content of a run: the fixture's registry, with or without wood_3.
  void Content(bool withWood3) {
    std::vector<ItemConfigPtr> configs = {GridItemConfig("wood", 0), GridItemConfig("wood", 1),
                                          GridItemConfig("wood", 2), GridItemConfig("coin", 0),
                                          GridItemConfig("coin", 1)};
    if (withWood3) configs.push_back(GridItemConfig("wood", 3));
    factory.SetItemConfigs(configs);
  }

  void SaveMain(const SerializableInventory& board, const std::vector<std::string>& queue) {
    SerializableHollinInventoryData main;
    main.inventory = board;
    data.SetRecord(INVENTORY_DATA_KEY, platform::json::ToValue(main));
    SerializableItemQueue items;
    // Queue items have no slot, so they are saved with position -1.
    for (const auto& id : queue) items.items.push_back(SerializableMergeItem{id, -1, {}, {}});
    data.SetRecord(ITEM_QUEUE_DATA_KEY, platform::json::ToValue(items));
  }

  // A new run on the document as the last one left it.
  InventoryService& Restart() {
    // The old run is packed into the document before it is disposed, so the next start reads its
    // latest state. On the first start there is no service and the document is used as prepared.
    if (service) {
      service->PackGrids(data);
      service->Dispose();
    }
    // Cleared after the old run has ended, so later error counts cover the new start alone.
    ClearLogs();
    return StartInventory();
  }

  // Lists the unknown items of one record as id@position, for example wood_3@5. The record must
  // exist, and any key other than the inventory's is read as an item queue.
  std::vector<std::string> SavedKept(const char* key) const {
    std::vector<std::string> ids;
    const platform::json::Value& record = *data.FindRecord(key);
    const SerializableMergeItems items =
        key == std::string(INVENTORY_DATA_KEY)
            ? platform::json::FromValue<SerializableHollinInventoryData>(record).inventory->UnknownItems()
            : platform::json::FromValue<SerializableItemQueue>(record).UnknownItems();
    for (const auto& item : items) ids.push_back(item.templateId + "@" + std::to_string(item.position));
    return ids;
  }

  static std::vector<std::string> QueueIds(const MergeGrid& grid) {
    std::vector<std::string> ids;
    for (const auto& item : grid.GetItemQueue().Queue()) ids.push_back(item->TemplateId());
    return ids;
  }
};

TEST_F(UnknownTemplatesOnGrids, KeptThroughEverySaveAndBackWhenTheContentHasThemAgain) {
  struct Case {
    const char* name;
    std::vector<std::string> savedQueue;
    int startsWithout;                               // starts whose content lacks wood_3
    std::function<void(MergeGrid&)> meanwhile;       // what the player does on those starts
    std::vector<std::pair<int, std::string>> slots;  // then, on the first start with wood_3
    std::vector<std::string> queue;
  };
  // Fills every free slot, including slot 5, which wood_3 left empty, until no slot is returned.
  auto fillFreeSlots = [this](MergeGrid& grid) {
    while (auto slot = grid.GetInventory().GetFirstAvailableSlot()) slot->SetItem(factory.Create("coin_1"));
  };
  const Case cases[] = {
      {"back in its slot", {"coin_1"}, 1, nullptr, {{5, "wood_3"}, {2, ""}}, {"coin_1"}},
      {"kept through several starts", {}, 3, nullptr, {{5, "wood_3"}}, {}},
      {"its slot taken: the first free slot",
       {},
       1,
       [this](MergeGrid& grid) { grid.GetInventory().Slots()[5]->SetItem(factory.Create("coin_1")); },
       {{5, "coin_1"}, {2, "wood_3"}},
       {}},
      {"the board full: behind the queue",
       {"coin_1"},
       1,
       fillFreeSlots,
       {{5, "coin_1"}},
       {"coin_1", "wood_3"}},
      {"a queue item: behind the queue",
       {"coin_1", "wood_3", "coin_0"},
       1,
       nullptr,
       {{5, "wood_3"}},
       {"coin_1", "coin_0", "wood_3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case's service is dropped without packing. If it stayed, Restart would write its
    // grids over the new document.
    if (service) service->Dispose();
    service.reset();
    data = GameData::NewDocument(1'700'000'000);
    // wood_3 lies in slot 5, and the first free slot is 2. That is why slot 2 must stay empty when
    // the item returns to its own slot, and receives it when slot 5 has been taken.
    SaveMain(Board(9, {"wood_0", "wood_0", "", "", "coin_0", "wood_3"}, 3), c.savedQueue);
    const bool queued = std::count(c.savedQueue.begin(), c.savedQueue.end(), "wood_3") > 0;

    Content(false);
    for (int start = 0; start < c.startsWithout; ++start) {
      auto main = Restart().GetMainMergeGrid();
      EXPECT_EQ(IdAt(*main, 5), "") << "out of play: the slot is free";
      EXPECT_EQ(ErrorsMentioning("'wood_3'"), 1) << "one line for the board and the queue";
      EXPECT_EQ(ErrorsMentioning("Grid 'main'"), 1);
      // The player acts on the first start only; further starts must keep the result.
      if (c.meanwhile && start == 0) c.meanwhile(*main);
      // Packing twice shows that a repeated save neither loses nor doubles the kept items.
      service->PackGrids(data);
      service->PackGrids(data);
      EXPECT_EQ(SavedKept(INVENTORY_DATA_KEY), (std::vector<std::string>{"wood_3@5"}));
      // Only the case that queued wood_3 expects a kept queue item. Its former place in the queue
      // is not restored: from coin_1, wood_3, coin_0 it comes back last.
      EXPECT_EQ(SavedKept(ITEM_QUEUE_DATA_KEY),
                queued ? std::vector<std::string>{"wood_3@-1"} : std::vector<std::string>{});
      EXPECT_EQ(service->GetKeptAsideItemIds(), (std::set<std::string>{"wood_3"}));
    }

    Content(true);
    auto main = Restart().GetMainMergeGrid();
    // Only the listed slots are checked.
    for (const auto& [slot, id] : c.slots) EXPECT_EQ(IdAt(*main, slot), id) << "slot " << slot;
    EXPECT_EQ(QueueIds(*main), c.queue);
    EXPECT_TRUE(loggedErrors().empty());
    service->PackGrids(data);
    EXPECT_TRUE(SavedKept(INVENTORY_DATA_KEY).empty()) << "in play again, saved as any item";
    EXPECT_TRUE(SavedKept(ITEM_QUEUE_DATA_KEY).empty());
    EXPECT_TRUE(service->GetKeptAsideItemIds().empty());
  }
}

TEST_F(UnknownTemplatesOnGrids, EveryGridKeepsItsOwnAndNamesItInTheLog) {
  // wood_3 is on the board twice; ghost_1 is once on the board and once in the queue. Both
  // therefore log a count of 2, as the line adds up board and queue.
  SaveGrid("evt", Board(4, {"wood_3", "ghost_1", "wood_3"}, 2), {"ghost_1"});
  Content(false);
  auto evt = Restart().GetMergeGrid("evt");
  EXPECT_EQ(ErrorsMentioning("Grid 'evt': 2 saved item(s) of 'wood_3'"), 1);
  EXPECT_EQ(ErrorsMentioning("Grid 'evt': 2 saved item(s) of 'ghost_1'"), 1);
  // All four slots are free, since none of the three saved board items is known.
  EXPECT_EQ(evt->GetInventory().FreeSlotsAmount(), 4);
  EXPECT_EQ(service->GetKeptAsideItemIds(), (std::set<std::string>{"ghost_1", "wood_3"}));

  Content(true);
  evt = Restart().GetMergeGrid("evt");
  EXPECT_EQ(IdAt(*evt, 0), "wood_3");
  EXPECT_EQ(IdAt(*evt, 2), "wood_3");
  EXPECT_EQ(ErrorsMentioning("'ghost_1'"), 1) << "still unknown: kept and logged again";
  service->PackGrids(data);
  const auto saved = platform::json::FromValue<MergeGridsData>(*data.FindRecord(MERGE_GRIDS_DATA_KEY));
  ASSERT_NE(saved.GetEntry("evt"), nullptr);
  // Only ghost_1 is left, one on the board and one in the queue; both wood_3 are ordinary items
  // again.
  EXPECT_EQ(saved.GetEntry("evt")->inventory->UnknownItems().size(), 1u);
  EXPECT_EQ(saved.GetEntry("evt")->itemQueue->UnknownItems().size(), 1u);
}

// Old slots are not simply copied over: old slot 1 stays 1, but old slot 5 becomes 16. An item set
// aside must come back at the converted slot.
TEST_F(UnknownTemplatesOnGrids, TheLegacyStashKeepsThemForTheirSlotByTheTable) {
  data.SetRecord(InventoryService::LEGACY_EXTRA_INVENTORY_KEY,
                 platform::json::ToValue(Board(20, {"", "wood_1", "", "", "", "wood_3"})));
  Content(false);
  auto stash = Restart().GetExtraInventoryMergeGrid();
  EXPECT_EQ(IdAt(*stash, 1), "wood_1");
  EXPECT_EQ(IdAt(*stash, 16), "");
  // Restart packs the first run before starting the next, so wood_3 goes through a save before it
  // returns.
  Content(true);
  stash = Restart().GetExtraInventoryMergeGrid();
  EXPECT_EQ(IdAt(*stash, 16), "wood_3") << "old slot 5 is stash slot 16";
}

}  // namespace
}  // namespace hollin
