// Boards and queues through their saved JSON form, and what unpacking does with records that are
// damaged or come from another build.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

// Turns boards and item queues into JSON text and back, and checks what remains of a board whose
// record is damaged. The fixture gives one factory six item configs, and Unpack parses text into a
// record before handing it to InventorySerialization with that factory. Ids writes a board as a
// short string, so expected contents can stand in a table as plain text. Tests that look at errors
// create a LogRecorder before they call Unpack. The damaged-record table builds on the same
// fixture, so any template id other than those six is unknown to it.
class BoardRecords : public ::testing::Test {
 protected:
  BoardRecords() {
    for (const char* id : {"wood_0", "wood_1", "tree_3", "crate_0", "key_4", "chest_2"}) {
      // The family is the id up to the underscore, so "tree_3" belongs to "tree". The tier is 0
      // for all of them, whatever digit the id ends in.
      auto config = testing::MakeConfig(id, std::string(id).substr(0, std::string(id).find('_')), 0);
      configs_.push_back(config);
    }
    // Layout items with this property start unlocking when placed; saved ones keep their own timer.
    configs_[5]->AddCustomProperty<AutoStartUnlockingItemProperty>();
    // Index 5 is chest_2, so reordering the id list above would give the property and the duration
    // to another template. The duration is in seconds, while the clock below is set in
    // milliseconds.
    configs_[5]->timeLockDuration = 30;
    factory_.SetItemConfigs({configs_.begin(), configs_.end()});
    clock_->SetUnixMilliseconds(1'700'000'000'000);
  }

  MergeItemPtr Create(const std::string& id) { return factory_.Create(id); }

  // Malformed text throws from FromJson before any board exists. The record is a local that is
  // gone once this returns, so the board must hold its own data.
  std::unique_ptr<Inventory> Unpack(const std::string& text) {
    const auto record = platform::json::FromJson<SerializableInventory>(text);
    return InventorySerialization::Unpack(&record, factory_);
  }

  // Writes "index:templateId " for each occupied slot in slot order and skips empty ones. The
  // space after each entry is part of the result, so expected strings need it too, and an empty
  // board gives "".
  static std::string Ids(const Inventory& board) {
    std::string ids;
    for (const auto& slot : board.Slots()) {
      if (slot->Item()) ids += std::to_string(slot->Index()) + ":" + slot->Item()->TemplateId() + " ";
    }
    return ids;
  }

  testing::FakeClockScope clock_;
  std::vector<std::shared_ptr<MergeItemConfig>> configs_;
  MergeItemFactory factory_;
};

TEST_F(BoardRecords, FullBoardWithEveryComponentKindSurvivesPackJsonUnpack) {
  // 99 slots in 9 columns make 11 full rows. The last argument seeds the board's random slot
  // choice.
  Inventory board(99, 9, 3);
  // The item goes into its slot first and is then returned, so the components the caller adds land
  // on the very item the board holds.
  auto place = [&](int index, const std::string& id) {
    MergeItemPtr item = Create(id);
    board.Slots()[static_cast<std::size_t>(index)]->SetItem(item);
    return item;
  };
  auto& generator = place(0, "tree_3")->AddComponent<GeneratorComponent>();
  generator.index = 3;
  // Four different non-zero values, so a field lost on the way would not pass for a default in the
  // comparison below.
  generator.cooldownData = CooldownData{2, 1'700'000'100, 1, 1'699'999'000};
  place(8, "tree_3")->AddComponent<AutoGeneratorComponent>().cooldownData.charges = 4;
  auto& lock = place(9, "crate_0")->AddComponent<TimeLockComponent>();
  // The start is in milliseconds but the duration in seconds: 1'700'000'000'000 + 90.5 * 1000 =
  // 1'700'000'090'500, the timestamp expected after unpacking.
  lock.StartUnlocking(1'700'000'000'000, 90.5);
  auto& bubble = place(40, "wood_1")->AddComponent<BubbleComponent>();
  bubble.timerEndTimestamp = 1'700'000'300;
  bubble.isSpecialBubble = true;
  bubble.canBeBrokenWithRV = false;
  auto& charged = place(41, "tree_3")->AddComponent<ConsumableChargedGeneratorComponent>();
  charged.consumableAmount = 17;
  charged.drawIndex = 2;
  auto& transformer = place(50, "chest_2")->AddComponent<TransformerComponent>();
  transformer.remainingRequiredItems = {{0, 2}, {2, 1}};
  transformer.remainingRequiredCurrency = {{1, 250}};
  place(60, "key_4")->AddComponent<ItemWithChargesComponent>().chargesLeft = 3;
  MergeItemPtr multi = place(97, "wood_0");
  // One item can carry several components. LockedComponent is saved as its type name alone, so
  // that name must be enough to bring it back.
  multi->AddComponent<LockedComponent>();
  multi->AddComponent<BlockedComponent>();
  place(98, "wood_1")->AddComponent<ConsumableComponent>();

  const std::string text = platform::json::ToJson(InventorySerialization::Pack(board));
  testing::LogRecorder log;
  const std::unique_ptr<Inventory> restored = Unpack(text);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();

  EXPECT_EQ(restored->Size(), 99);
  EXPECT_EQ(restored->Columns(), 9);
  EXPECT_EQ(Ids(*restored), Ids(board));
  // Packing the restored board again covers the saved fields that are not checked one by one
  // below. It also holds the order of items and members steady, since the texts must match
  // exactly.
  EXPECT_EQ(platform::json::ToJson(InventorySerialization::Pack(*restored)), text);

  const auto* restoredGenerator = restored->Slots()[0]->Item()->GetComponent<GeneratorComponent>();
  ASSERT_TRUE(restoredGenerator);
  EXPECT_EQ(restoredGenerator->index, 3);
  EXPECT_EQ(restoredGenerator->cooldownData, generator.cooldownData);
  EXPECT_EQ(restored->Slots()[9]->Item()->GetComponent<TimeLockComponent>()->unlockingAtTimestamp,
            1'700'000'090'500);
  EXPECT_FALSE(restored->Slots()[40]->Item()->GetComponent<BubbleComponent>()->CanBeBrokenWithRV());
  EXPECT_EQ(restored->Slots()[50]->Item()->GetComponent<TransformerComponent>()->remainingRequiredCurrency,
            transformer.remainingRequiredCurrency);
  EXPECT_TRUE(restored->Slots()[97]->Item()->HasComponent<BlockedComponent>());
  // A copy, not the live object: the saved record does not change with the board.
  EXPECT_NE(restoredGenerator, &generator);
}

// Pins the exact text, so renaming or reordering a saved member fails here. The three empty slots
// leave no record, components follow the order in which they were added, and the board's seed is
// not saved.
TEST_F(BoardRecords, ItemRecordFormIsTemplatePositionAndTypedComponents) {
  Inventory board(4, 2, 1);
  MergeItemPtr item = Create("wood_1");
  item->AddComponent<GeneratorComponent>().index = 2;
  item->AddComponent<LockedComponent>();
  board.Slots()[3]->SetItem(item);
  EXPECT_EQ(
      platform::json::ToJson(InventorySerialization::Pack(board)),
      R"({"size":4,"columns":2,"items":[{"templateId":"wood_1","position":3,"components":[)"
      R"({"$type":"GeneratorComponent","index":2,"cooldownData":{"activations":0,"cooldownEndTimestamp":0,)"
      R"("charges":0,"chargingTimestamp":0}},{"$type":"LockedComponent"}]}]})");
}

struct DamagedCase {
  // Also becomes the test's name through the generator at the end of the table, so it may hold
  // only letters, digits and underscores and must be unique.
  std::string name;
  std::string json;
  std::string items;       // what the board holds afterwards
  std::string logMention;  // what the error log must name
};

// GoogleTest finds this overload through the argument's namespace and prints the case name for a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedBoardRecords : public BoardRecords, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBoardRecords, GiveAUsableBoardAndAClearError) {
  const DamagedCase& c = GetParam();
  testing::LogRecorder log;
  const std::unique_ptr<Inventory> board = Unpack(c.json);
  // Even a hopeless record must give a board, if only an empty one; the assertion also stops the
  // test before the dereference below.
  ASSERT_TRUE(board);
  EXPECT_EQ(Ids(*board), c.items);
  EXPECT_TRUE(log.Mentions(c.logMention)) << (log.errors.empty() ? "no error logged" : log.errors.front());
}

// Damage costs the smallest part that can be dropped. A bad component leaves its item, and a bad
// item leaves its neighbours. An item whose place is unusable moves to a free slot: with three
// slots, wood_0 asks for 7 and gets 0, wood_1 takes 1, and crate_0 asks for the taken 1 and gets
// 2. A position of the wrong type drops the item, while a missing one still lets crate_0 land in
// slot 0. An item is also dropped when no slot is free, and an impossible size or column count
// gives a board without items.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedBoardRecords,
    ::testing::Values(
        DamagedCase{"UnknownTemplateId",
                    R"({"size":4,"columns":2,"items":[{"templateId":"ghost_9","position":0,"components":[]},)"
                    R"({"templateId":"wood_0","position":1,"components":[]}]})",
                    "1:wood_0 ", "ghost_9"},
        DamagedCase{"UnknownComponentKind",
                    R"({"size":4,"columns":2,"items":[{"templateId":"wood_0","position":2,"components":[)"
                    R"({"$type":"FutureComponent","level":1},{"$type":"LockedComponent"}]}]})",
                    "2:wood_0 ", "FutureComponent"},
        DamagedCase{"ComponentFieldOfTheWrongType",
                    R"({"size":4,"columns":2,"items":[{"templateId":"wood_0","position":0,"components":[)"
                    R"({"$type":"GeneratorComponent","index":"three"}]}]})",
                    "0:wood_0 ", "components[0].index"},
        DamagedCase{"TruncatedItemRecords",
                    R"({"size":4,"columns":2,"items":[{"templateId":"wood_0","position":1},{"templateId":7},)"
                    R"("oops",{"templateId":"wood_1","position":"3"},{"templateId":"crate_0"}]})",
                    "0:crate_0 1:wood_0 ", "items[1].templateId"},
        DamagedCase{"PositionOutsideTheBoardOrTaken",
                    R"({"size":3,"columns":3,"items":[{"templateId":"wood_0","position":7},)"
                    R"({"templateId":"wood_1","position":1},{"templateId":"crate_0","position":1}]})",
                    "0:wood_0 1:wood_1 2:crate_0 ", "position 7"},
        DamagedCase{"NoRoomLeft",
                    R"({"size":1,"columns":1,"items":[{"templateId":"wood_0","position":0},)"
                    R"({"templateId":"wood_1","position":0}]})",
                    "0:wood_0 ", "board is full"},
        DamagedCase{"ImpossibleShape", R"({"size":-3,"columns":0,"items":[]})", "", "columns"},
        DamagedCase{"OversizedBoard", R"({"size":1000000000,"columns":9,"items":[]})", "", "size 4096"}),
    [](const auto& info) { return info.param.name; });

// These cases throw instead of giving a fallback board. A null record is refused with
// invalid_argument, and text cut off in the middle fails in the parser, before any record can be
// repaired.
TEST_F(BoardRecords, AbsentRecordFailsAndMalformedTextThrowsAJsonError) {
  EXPECT_THROW(InventorySerialization::Unpack(nullptr, factory_), std::invalid_argument);
  EXPECT_THROW(ItemQueueSerialization::Unpack(nullptr, factory_), std::invalid_argument);
  EXPECT_THROW(Unpack(R"({"size":4,"columns":2,"items":[{"templ)"), platform::json::JsonError);
}

// Both chests have the auto-start property, and isUnlocking tells them apart. The first is not
// unlocking yet, so it starts now: 1'700'000'000'000 + 30 * 1000 = 1'700'000'030'000. The second
// is already running and keeps its 1'700'000'005'000; a restart would push it back by 25 seconds.
TEST_F(BoardRecords, LayoutItemsStartTheirAutomaticUnlockSavedOnesKeepTheirs) {
  const std::unique_ptr<Inventory> board =
      Unpack(R"({"size":2,"columns":2,"items":[{"templateId":"chest_2","position":0,"components":[)"
             R"({"$type":"TimeLockComponent","unlockingAtTimestamp":0,"isUnlocking":false}]},)"
             R"({"templateId":"chest_2","position":1,"components":[)"
             R"({"$type":"TimeLockComponent","unlockingAtTimestamp":1700000005000,"isUnlocking":true}]}]})");
  const auto* fresh = board->Slots()[0]->Item()->GetComponent<TimeLockComponent>();
  EXPECT_TRUE(fresh->isUnlocking);
  EXPECT_EQ(fresh->unlockingAtTimestamp, 1'700'000'030'000);
  EXPECT_EQ(board->Slots()[1]->Item()->GetComponent<TimeLockComponent>()->unlockingAtTimestamp,
            1'700'000'005'000);
}

TEST_F(BoardRecords, QueueKeepsItsOrderAndComponents) {
  ItemQueue queue;
  for (const char* id : {"key_4", "wood_0", "ghost_is_not_created"}) {
    // Create gives null for an id without a config, so the queue receives two items, key_4 and
    // then wood_0.
    if (MergeItemPtr item = Create(id)) queue.Add(item);
  }
  queue.Queue().front()->AddComponent<ItemWithChargesComponent>().chargesLeft = 2;
  const std::string text = platform::json::ToJson(ItemQueueSerialization::Pack(queue));
  // Queued items sit in no slot and are saved with position -1. Their order in the array is the
  // order of the queue.
  EXPECT_EQ(
      text,
      R"({"items":[{"templateId":"key_4","position":-1,"components":[{"$type":"ItemWithChargesComponent",)"
      R"("chargesLeft":2}]},{"templateId":"wood_0","position":-1,"components":[]}]})");

  const auto record = platform::json::FromJson<SerializableItemQueue>(text);
  const std::unique_ptr<ItemQueue> restored = ItemQueueSerialization::Unpack(&record, factory_);
  ASSERT_EQ(restored->Count(), 2);
  // Peek gives the front item, key_4, whose charge count must have come through the JSON.
  EXPECT_EQ(restored->Peek()->GetComponent<ItemWithChargesComponent>()->ChargesLeft(), 2);
  EXPECT_EQ(restored->Queue().back()->TemplateId(), "wood_0");
}

// "glow" and "theme" are not members the records know, yet they come back in their old places.
// Only parsing and writing are covered here; the record never becomes a board.
TEST_F(BoardRecords, UnknownMembersAreKeptForTheNextSave) {
  const std::string text =
      R"({"size":1,"columns":1,"items":[{"templateId":"wood_0","position":0,"components":[],"glow":true}],"theme":"winter"})";
  const auto record = platform::json::FromJson<SerializableInventory>(text);
  EXPECT_EQ(platform::json::ToJson(record), text);
}

}  // namespace
}  // namespace hollin
