// A main board record that does not read gives the starting board, but is logged and kept aside in the
// document, never written over by the next save.

#include <gtest/gtest.h>

#include <string>

#include "grids_fixture.h"

namespace hollin {
namespace {

using UnreadableBoardRecord = testing::GridsFixture;

TEST_F(UnreadableBoardRecord, IsLoggedAndKeptAsideThroughTheNextSave) {
  struct Case {
    const char* name;
    const char* saved;  // the "inventoryData" record
  };
  const Case cases[] = {
      {"null", "null"},
      {"a board of size 0",
       R"({"inventory":{"size":0,"columns":3,"items":[{"templateId":"wood_3","position":4}]}})"},
      {"not a record", R"("abc")"},
      {"items of the wrong type", R"({"inventory":{"size":9,"columns":3,"items":"abc"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = GameData::NewDocument(1'700'000'000);
    const platform::json::Value saved = platform::json::detail::ParseText(c.saved);
    data.SetRecord(INVENTORY_DATA_KEY, saved);
    ClearLogs();
    auto& inventory = StartInventory();
    EXPECT_EQ(IdAt(*inventory.GetMainMergeGrid(), 0), "wood_0") << "the starting board";
    EXPECT_EQ(ErrorsMentioning("Save record 'inventoryData' can't be read"), 1);
    EXPECT_TRUE(data.HasUnreadableRecords()) << "the save service copies the loaded file aside";
    inventory.PackGrids(data);
    ASSERT_NE(data.FindRecord("inventoryData_unreadable"), nullptr);
    EXPECT_EQ(*data.FindRecord("inventoryData_unreadable"), saved);
    inventory.Dispose();
    service.reset();
  }
}

}  // namespace
}  // namespace hollin
