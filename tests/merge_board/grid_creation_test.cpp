// Which board a grid gets (save, layout, suffix fallback), what a failed creation does, and the
// active grid.

#include <gtest/gtest.h>

#include <string>

#include "grids_fixture.h"

namespace hollin {
namespace {

using GridCreation = testing::GridsFixture;

// The grids are saved before the service starts, because the start reads the save document to
// learn which grids to build. The expected order is main, then the saved grids in the order they
// were saved, then the stash, although nobody saved the stash.
TEST_F(GridCreation, StartBuildsMainTheStashAndEverySavedGrid) {
  SaveGrid("evt", Board(10, {"wood_3"}, 5));
  SaveGrid("other_event", Board(4, {"", "coin_1"}, 2));
  auto& inventory = StartInventory();

  ASSERT_NE(inventory.GetMainMergeGrid(), nullptr);
  EXPECT_EQ(IdAt(*inventory.GetMainMergeGrid(), 4), "coin_0") << "main from its layout";
  std::vector<std::string> names;
  for (const auto& grid : inventory.GetAllMergeGrids()) names.push_back(grid->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"main", "evt", "other_event", "extra_inventory"}));
  // "evt" also has a layout of 35 slots, so finding wood_3 in slot 0 shows that the saved record
  // was used.
  EXPECT_EQ(IdAt(*inventory.GetMergeGrid("evt"), 0), "wood_3") << "a saved board wins over the layout";
  EXPECT_TRUE(inventory.IsMainGridActive());
  EXPECT_EQ(inventory.MainInventoriesSlots().size(), 9u + 63u) << "main's slots, then the stash's";
  // Main has 9 slots, 0 to 8, so index 9 of the joined list must be the very slot object that the
  // stash holds at index 0.
  EXPECT_EQ(inventory.MainInventoriesSlots()[9],
            inventory.GetExtraInventoryMergeGrid()->GetInventory().Slots()[0]);
}

// Each row asks for a grid by name and suffix and tells the outcomes apart by slot count: 35 for
// the "evt" layout, 56 for the stash layout with "_b". A failure gives null, leaves the grid
// unloaded and logs a single error.
TEST_F(GridCreation, LayoutsBySuffixWithFallbackToTheNameAlone) {
  auto& inventory = StartInventory();
  struct Case {
    const char* name;
    const char* grid;
    const char* suffix;
    int size;  // 0: the creation fails
  };
  const Case cases[] = {
      {"an event's own layout", "evt", "", 35},
      {"a suffix whose layout is missing falls back", "evt", "_hard", 35},
      {"a blank suffix is no suffix", "evt", "  ", 35},
      {"a suffix whose layout exists", "extra_inventory", "_b", 56},
      {"no layout at all", "nothing_here", "", 0},
      {"no layout with or without the suffix", "nothing_here", "_x", 0},
      {"columns 0 in a layout", "badcols", "", 0},
      {"a name that would leave the layouts folder", "../secrets", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A grid loaded by an earlier row, or the stash built at start, would be returned as it is and
    // this row's suffix would go untested. The logs are cleared after the reset so that only the
    // creation is counted.
    inventory.ResetMergeGrid(c.grid);
    ClearLogs();
    auto grid = inventory.GetMergeGrid(c.grid, c.suffix);
    if (c.size == 0) {
      EXPECT_EQ(grid, nullptr) << "no stand-in grid";
      EXPECT_FALSE(inventory.IsMergeGridLoaded(c.grid));
      EXPECT_EQ(ErrorsMentioning("Error creating grid: "), 1);
    } else {
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->GetInventory().Size(), c.size);
      EXPECT_TRUE(inventory.IsMergeGridLoaded(c.grid));
      EXPECT_EQ(inventory.GetMergeGrid(c.grid, "_other"), grid) << "a loaded grid ignores the suffix";
    }
  }
}

// A failed creation isn't remembered: each call tries again and logs again, and the grid appears
// as soon as the save document holds a board for it.
TEST_F(GridCreation, MainIgnoresTheSuffixAndAFailedGridIsTriedAgain) {
  auto& inventory = StartInventory();
  const auto before = inventory.GetAllMergeGrids().size();
  EXPECT_EQ(inventory.GetMergeGrid("main", "_whatever"), inventory.GetMainMergeGrid());
  EXPECT_EQ(inventory.GetAllMergeGrids().size(), before);

  EXPECT_EQ(inventory.GetMergeGrid("late"), nullptr);
  EXPECT_EQ(inventory.GetMergeGrid("late"), nullptr);
  EXPECT_EQ(
      ErrorsMentioning("Error creating grid: Initial grid setup at path 'data/initial_inventories/late' "
                       "not found!"),
      2)
      << "once per call";
  // The running service reads the same document through a pointer, so a record added after the
  // start is found by the next call.
  SaveGrid("late", Board(3, {"wood_0"}, 3));
  ASSERT_NE(inventory.GetMergeGrid("late"), nullptr);
}

// The start already tries to build the saved "evt", so the failing rows also show that a bad event
// board doesn't stop the service from starting. Only size 0 falls back to the layout; a record
// with slots but no valid columns, or with a negative size, fails instead.
TEST_F(GridCreation, SavedBoardsNeedSlotsAndColumns) {
  struct Case {
    const char* name;
    SerializableInventory board;
    int size;  // 0: the creation fails
  };
  const Case cases[] = {
      {"a saved board", Board(12, {"wood_1"}, 4), 12},
      {"size 0 counts as absent: the layout", Board(0, {}, 5), 35},
      {"columns 0", Board(12, {"wood_1"}, 0), 0},
      {"negative columns", Board(12, {}, -3), 0},
      {"negative size", Board(-4, {}, 3), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in place, so the address of data that the previous service was given stays valid
    // until that service is disposed below.
    data = GameData::NewDocument(1'700'000'000);
    SaveGrid("evt", c.board);
    if (service) service->Dispose();
    auto& inventory = StartInventory();
    auto grid = inventory.GetMergeGrid("evt");
    if (c.size == 0) {
      EXPECT_EQ(grid, nullptr);
    } else {
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->GetInventory().Size(), c.size);
    }
  }
}

// Calls Init directly to catch the throw. Without main there is no board to show, so this failure
// isn't turned into a null grid as it is for other names.
TEST_F(GridCreation, MainMustBeCreatable) {
  platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/tests/merge_board/data/no_layouts");
  service = std::make_unique<InventoryService>();
  EXPECT_THROW(service->Init(Context()), GridCreationError);
  // Drops the service whose Init threw, so that TearDown doesn't call Dispose on it.
  service.reset();
}

// The remote value "b" selects the layout suffix "_b", seen as 56 slots instead of 63. A
// well-formed value without a layout falls back silently, while a value that can't be a layout
// name falls back and logs one error.
TEST_F(GridCreation, TheStashLayoutSuffixComesFromTheRemoteValue) {
  struct Case {
    const char* name;
    std::optional<std::string> value;
    int size;
    bool logged;
  };
  const Case cases[] = {
      {"no remote key: the default layout", std::nullopt, 63, false},
      {"\"b\": the layout with \"_b\"", "b", 56, false},
      {"a suffix without a layout: the default", "c", 63, false},
      {"a value that is no layout name", "../../b", 63, true},
      {"a value with a space", "b c", 63, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.clear();
    // With no value the key stays out of the map, so the service sees an absent key and not an
    // empty text.
    if (c.value) remote[InventoryService::INITIAL_EXTRA_INVENTORY_SUFFIX_KEY] = *c.value;
    if (service) service->Dispose();
    ClearLogs();
    auto& inventory = StartInventory();
    EXPECT_EQ(inventory.GetExtraInventoryMergeGrid()->GetInventory().Size(), c.size);
    EXPECT_EQ(ErrorsMentioning("initial_extra_inventory_suffix"), c.logged ? 1 : 0);
  }

  remote[InventoryService::INITIAL_EXTRA_INVENTORY_SUFFIX_KEY] = "b";
  SaveGrid("extra_inventory", Board(14, {"wood_2"}));
  service->Dispose();
  auto& inventory = StartInventory();
  EXPECT_EQ(inventory.GetExtraInventoryMergeGrid()->GetInventory().Size(), 14)
      << "a saved stash ignores layouts and suffix";
}

// The inactive range is fixed at slots 49 to 62 and doesn't simply run to the end of the stash.
TEST_F(GridCreation, StashSlotsFrom49OnAreInactiveAndItsVisualsOff) {
  struct Case {
    int size;
    int firstInactive;  // -1: none
    int lastInactive;
  };
  // Size 49 ends at slot 48 and has no inactive slot. Size 70 has slots 63 to 69 after the range,
  // and those are active again.
  const Case cases[] = {{49, -1, -1}, {56, 49, 55}, {63, 49, 62}, {70, 49, 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    data = GameData::NewDocument(1'700'000'000);
    SaveGrid("extra_inventory", Board(c.size));
    if (service) service->Dispose();
    auto stash = StartInventory().GetExtraInventoryMergeGrid();
    const auto& slots = stash->GetInventory().Slots();
    for (int i = 0; i < c.size; ++i) {
      const bool inactive = c.firstInactive >= 0 && i >= c.firstInactive && i <= c.lastInactive;
      EXPECT_EQ(slots[i]->isActive, !inactive) << "slot " << i;
    }
    EXPECT_FALSE(stash->ShowLockedSlotOverlay());
    EXPECT_FALSE(stash->ShowGeneratorSlotAdditionalVisuals());
  }
  // Uses the service left by the last row, to show that an event grid keeps the visuals the stash
  // turns off.
  auto evt = service->GetMergeGrid("evt");
  EXPECT_TRUE(evt->ShowLockedSlotOverlay());
  EXPECT_TRUE(evt->ShowGeneratorSlotAdditionalVisuals());
}

// Exactly one of the three kinds holds for the active grid in each row. The kind follows the grid
// that is really shown, so a name that can't be created counts as main.
TEST_F(GridCreation, TheActiveGridAndItsKind) {
  auto& inventory = StartInventory();
  struct Case {
    const char* grid;
    const char* active;
    bool main;
    bool stash;
    bool event;
  };
  const Case cases[] = {
      {"extra_inventory", "extra_inventory", false, true, false},
      {"evt", "evt", false, false, true},
      {"activity_grid_7", "main", true, false, false},  // no layout: "main" is shown instead
      {"main", "main", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    if (std::string(c.grid) == "activity_grid_7") {
      EXPECT_EQ(inventory.GetMergeGrid(c.grid), nullptr) << "only the active grid falls back";
    }
    inventory.SetActiveGrid(c.grid);
    EXPECT_EQ(inventory.ActiveMergeGrid()->Name(), c.active);
    EXPECT_EQ(inventory.IsMainGridActive(), c.main);
    EXPECT_EQ(inventory.IsExtraInventoryActive(), c.stash);
    EXPECT_EQ(inventory.IsEventGridActive(), c.event);
  }
  SaveGrid("activity_grid_7", Board(20, {}, 5));
  // The same name fell back to main in the loop. Setting it again after a board was saved builds
  // the grid, so the earlier failure didn't stick.
  inventory.SetActiveGrid("activity_grid_7");
  EXPECT_TRUE(inventory.IsEventGridActive()) << "a live-ops activity grid is an event grid too";
}

}  // namespace
}  // namespace hollin
