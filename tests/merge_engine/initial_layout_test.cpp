// Designer board layouts read from the content's resources.

#include <gtest/gtest.h>

#include <string>

#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/serialization/initial_inventory_layout.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json_error.h"

namespace hollin {
namespace {

// Loads board layouts from the test data folder and checks both outcomes: a good layout unpacks
// into a board like a saved one, and a missing or malformed one throws an error that names its
// path. The fixture points the content root at the data before each test and clears it afterwards,
// since the root is shared by the whole process. Layout paths are relative to that root and carry
// no file extension.
class InitialLayouts : public ::testing::Test {
 protected:
  InitialLayouts() {
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/tests/merge_engine/data");
  }
  ~InitialLayouts() override { platform::ContentRoot::SetPath({}); }
};

TEST_F(InitialLayouts, ALayoutIsABoardRecordInTheSavedForm) {
  const std::string path = InitialInventoryLayout::PathFor("starter");
  EXPECT_EQ(path, "data/initial_inventories/starter");
  const SerializableInventory record = InitialInventoryLayout::LoadInventoryFromFile(path);

  // The factory knows just the two templates this test needs, so an item added to the starter
  // layout may need its config added here.
  MergeItemFactory factory(
      {testing::MakeConfig("tree_3", "tree", 3), testing::MakeConfig("wood_0", "wood", 0)}, {});
  const auto board = InventorySerialization::Unpack(&record, factory);
  EXPECT_EQ(board->Size(), 6);
  // Six slots in three columns make two rows, so slot (1, 1) below is the middle of the second
  // row.
  EXPECT_EQ(board->Columns(), 3);
  EXPECT_EQ(board->Slots()[0]->Item()->TemplateId(), "tree_3");
  EXPECT_TRUE(board->GetSlot(1, 1)->Item()->HasComponent<LockedComponent>());
}

TEST_F(InitialLayouts, MissingOrBrokenLayoutsFailNamingThePath) {
  try {
    InitialInventoryLayout::LoadInventoryFromFile("data/initial_inventories/extra_inventory_nope");
    // Reached only when nothing was thrown; an exception of another type would leave the test and
    // fail it as well.
    ADD_FAILURE() << "a missing layout was read";
  } catch (const InitialLayoutNotFoundError& error) {
    EXPECT_STREQ(error.what(),
                 "Initial grid setup at path 'data/initial_inventories/extra_inventory_nope' not found!");
  }
  try {
    InitialInventoryLayout::LoadInventoryFromFile("data/initial_inventories/broken");
    ADD_FAILURE() << "a broken layout was read";
  } catch (const platform::json::JsonError& error) {
    // A file that exists but cannot be read as a record raises the JSON error instead, with both
    // the path and the offending field in its text.
    const std::string message = error.what();
    EXPECT_NE(message.find("data/initial_inventories/broken"), std::string::npos) << message;
    EXPECT_NE(message.find("columns"), std::string::npos) << message;
  }
  testing::LogRecorder log;  // a path leaving the resources is refused like a missing one
  EXPECT_THROW(InitialInventoryLayout::LoadInventoryFromFile("data/initial_inventories/../../secrets"),
               InitialLayoutNotFoundError);
}

}  // namespace
}  // namespace hollin
