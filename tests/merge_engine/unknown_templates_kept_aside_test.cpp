// Saved items and components this content or build does not know are kept aside as saved, and come
// back into play when the content knows them again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

// Checks that loading a save with unfamiliar items or components loses nothing. Each test parses
// json into a record and unpacks it with a factory that knows only a few wood configs. Known items
// land on the board or in the queue, unknown ones go to KeptAside as records, and items kept
// earlier are tried again on every load. Unknown component kinds take another way: they stay with
// their item and are written back when the board is packed.
std::string Ids(const Inventory& board) {
  std::string ids;
  for (const auto& slot : board.Slots()) {
    if (slot->Item()) ids += std::to_string(slot->Index()) + ":" + slot->Item()->TemplateId() + " ";
  }
  return ids;
}

std::string Ids(const std::vector<MergeItemPtr>& items) {
  std::string ids;
  for (const auto& item : items) ids += item->TemplateId() + " ";
  return ids;
}

// Comparing the written json also covers members such as glow, which must survive although the
// item is never built.
std::string Json(const SerializableMergeItems& items) {
  platform::json::Value value;
  platform::json::detail::Adapter<SerializableMergeItems>::Write(items, value);
  return value.dump();
}

struct KeptCase {
  const char* name;
  const char* json;         // a saved board of 4 slots, 2 columns
  const char* board;        // what the board holds afterwards
  const char* keptAside;    // the kept records, as the next save writes them
  const char* withoutSlot;  // items known again that found no slot
};

TEST(UnknownTemplates, BoardItemsAreKeptAsSavedAndComeBackToTheirSlot) {
  MergeItemFactory factory(
      {testing::MakeConfig("wood_0", "wood", 0), testing::MakeConfig("wood_3", "wood", 3)}, {});
  // The cases show the order of placing: items whose slot is valid, then misplaced ones, then
  // those known again. In the third, wood_0 holds slot 3, the one at position 9 is outside the 4
  // slots and takes slot 0, and wood_3 finds slot 3 taken and gets slot 1. In the last, ghost_1
  // stays unknown and does not reserve slot 1, so wood_3 can have it.
  const KeptCase cases[] = {
      {"an unknown item is kept with its slot and components",
       R"({"size":4,"columns":2,"items":[{"templateId":"ghost_1","position":2,"components":[)"
       R"({"$type":"LockedComponent"}],"glow":true},{"templateId":"wood_0","position":0}]})",
       "0:wood_0 ",
       R"([{"templateId":"ghost_1","position":2,"components":[{"$type":"LockedComponent"}],"glow":true}])",
       ""},
      {"a kept item known again takes its own slot",
       R"({"size":4,"columns":2,"items":[{"templateId":"wood_0","position":0}],)"
       R"("unknownItems":[{"templateId":"wood_3","position":3,"components":[{"$type":"LockedComponent"}]}]})",
       "0:wood_0 3:wood_3 ", "[]", ""},
      {"its slot taken, the first free one, after the misplaced items",
       R"({"size":4,"columns":2,"items":[{"templateId":"wood_0","position":3},{"templateId":"wood_0",)"
       R"("position":9}],"unknownItems":[{"templateId":"wood_3","position":3}]})",
       "0:wood_0 1:wood_3 3:wood_0 ", "[]", ""},
      {"no free slot: for the queue",
       R"({"size":1,"columns":1,"items":[{"templateId":"wood_0","position":0}],)"
       R"("unknownItems":[{"templateId":"wood_3","position":0},{"templateId":"wood_3","position":-1}]})",
       "0:wood_0 ", "[]", "wood_3 wood_3 "},
      {"still unknown: kept again",
       R"({"size":4,"columns":2,"items":[],"unknownItems":[{"templateId":"ghost_1","position":1,)"
       R"("components":[]},{"templateId":"wood_3","position":1}]})",
       "1:wood_3 ", R"([{"templateId":"ghost_1","position":1,"components":[]}])", ""},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record = platform::json::FromJson<SerializableInventory>(c.json);
    // Fresh for each case, so records kept in one cannot show up in the next.
    KeptAside kept;
    const std::unique_ptr<Inventory> board = InventorySerialization::Unpack(&record, factory, &kept);
    EXPECT_EQ(Ids(*board), c.board);
    EXPECT_EQ(Json(kept.unknownItems), c.keptAside);
    EXPECT_EQ(Ids(kept.withoutSlot), c.withoutSlot);
  }
  // Picked by index: this must remain the case where wood_3 returns to slot 3 with a lock.
  const auto back = platform::json::FromJson<SerializableInventory>(cases[1].json);
  KeptAside kept;
  const auto board = InventorySerialization::Unpack(&back, factory, &kept);
  EXPECT_TRUE(board->Slots()[3]->Item()->HasComponent<LockedComponent>()) << "back with its components";
}

TEST(UnknownTemplates, QueueItemsAreKeptAndRejoinBehindTheQueue) {
  MergeItemFactory factory(
      {testing::MakeConfig("wood_0", "wood", 0), testing::MakeConfig("wood_3", "wood", 3)}, {});
  const auto record = platform::json::FromJson<SerializableItemQueue>(
      R"({"items":[{"templateId":"ghost_1"},{"templateId":"wood_0"}],)"
      R"("unknownItems":[{"templateId":"wood_3"},{"templateId":"ghost_2"}]})");
  KeptAside kept;
  const std::unique_ptr<ItemQueue> queue = ItemQueueSerialization::Unpack(&record, factory, &kept);
  // wood_0 was in the saved queue and wood_3 among the kept items, so the returning item stands
  // behind those already waiting.
  EXPECT_EQ(Ids(std::vector<MergeItemPtr>(queue->Queue().begin(), queue->Queue().end())), "wood_0 wood_3 ");
  ASSERT_EQ(kept.unknownItems.size(), 2u);
  // Items that became unknown on this load come before those that were kept already.
  EXPECT_EQ(kept.unknownItems[0].templateId, "ghost_1");
  EXPECT_EQ(kept.unknownItems[1].templateId, "ghost_2");
}

TEST(UnknownTemplates, TheKeptMemberIsWrittenOnlyWhenItHoldsItems) {
  // The theme member is there to show that the record's other content comes through unchanged, in
  // its place.
  const std::string plain = R"({"size":1,"columns":1,"items":[],"theme":"winter"})";
  auto record = platform::json::FromJson<SerializableInventory>(plain);
  EXPECT_TRUE(record.UnknownItems().empty()) << "a record from before reads as none kept";
  SerializableMergeItem ghost;
  ghost.templateId = "ghost_1";
  ghost.position = 0;
  // The ghost has no components set, yet they are written as an empty list; the new member goes
  // behind those already in the record.
  record.SetUnknownItems({ghost});
  EXPECT_EQ(platform::json::ToJson(record),
            R"({"size":1,"columns":1,"items":[],"theme":"winter",)"
            R"("unknownItems":[{"templateId":"ghost_1","position":0,"components":[]}]})");
  // An empty list takes the member out again, so the text equals the one that was read, character
  // for character.
  record.SetUnknownItems({});
  EXPECT_EQ(platform::json::ToJson(record), plain);

  testing::LogRecorder log;
  // A number where a list belongs must not fail the whole record: it reads as nothing kept, and
  // the error names the member.
  const auto broken = platform::json::FromJson<SerializableItemQueue>(R"({"items":[],"unknownItems":5})");
  EXPECT_TRUE(broken.UnknownItems().empty());
  EXPECT_TRUE(log.Mentions("unknownItems")) << "a member that does not read is named";
}

TEST(UnknownComponentKinds, AreKeptInTheirPlaceAndLoggedOncePerKind) {
  MergeItemFactory factory({testing::MakeConfig("wood_0", "wood", 0)}, {});
  // FutureComponent sits on both items and PastComponent on one, with a known kind between them,
  // so logging and order can both be checked.
  const std::string text =
      R"({"size":2,"columns":2,"items":[{"templateId":"wood_0","position":0,"components":[)"
      R"({"$type":"FutureComponent","level":1},{"$type":"LockedComponent"},{"$type":"PastComponent"}]},)"
      R"({"templateId":"wood_0","position":1,"components":[{"$type":"FutureComponent","level":2}]}]})";
  // Starts before parsing as well as unpacking, so the count covers messages from either step.
  testing::LogRecorder log;
  const auto record = platform::json::FromJson<SerializableInventory>(text);
  // The kept-aside argument can be left out. Unknown components do not need it, because they
  // travel with their item.
  const std::unique_ptr<Inventory> board = InventorySerialization::Unpack(&record, factory);
  int future = 0;
  // Counts messages, not items: two items carry the kind, but only the first sighting may be
  // logged.
  for (const auto& error : log.errors) future += error.find("FutureComponent") != std::string::npos ? 1 : 0;
  EXPECT_EQ(future, 1);
  EXPECT_TRUE(log.Mentions("PastComponent"));

  const MergeItemPtr& item = board->Slots()[0]->Item();
  EXPECT_TRUE(item->HasComponent<LockedComponent>());
  // Changing the item after loading shows that the unknown components are not lost when its known
  // ones change.
  item->AddComponent<GeneratorComponent>().index = 4;  // play goes on with the known components
  const std::string packed = platform::json::ToJson(InventorySerialization::Pack(*board));
  // The unknown kinds keep their places around LockedComponent, and the one added in play comes
  // last. The second item still has its own level 2, although its component was not logged again.
  EXPECT_EQ(packed,
            R"({"size":2,"columns":2,"items":[{"templateId":"wood_0","position":0,"components":[)"
            R"({"$type":"FutureComponent","level":1},{"$type":"LockedComponent"},{"$type":"PastComponent"},)"
            R"({"$type":"GeneratorComponent","index":4,"cooldownData":{"activations":0,)"
            R"("cooldownEndTimestamp":0,"charges":0,"chargingTimestamp":0}}]},)"
            R"({"templateId":"wood_0","position":1,"components":[{"$type":"FutureComponent","level":2}]}]})");
}

}  // namespace
}  // namespace hollin
