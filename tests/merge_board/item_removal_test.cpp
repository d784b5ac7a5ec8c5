// Removal rules applied to the boards: which rules apply, how family and item entries combine, what
// happens on slots and in queues, and what the run leaves behind (signals, undo, selection).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "conditions/group_matcher.h"
#include "grids_fixture.h"
#include "merge_board/merge_board_types.h"
#include "merge_board/removal/item_removal_config.h"
#include "merge_board/removal/item_removal_from_merge_board_command.h"
#include "merge_board/undo/i_undo_service.h"
#include "tests/conditions/probe_matcher.h"

namespace hollin {
namespace {

// Runs ItemRemovalFromMergeBoardCommand over boards built by the grids fixture and checks what is
// left in their slots and queues. A test adds rules through Rule, which lists them in the shared
// definitions, then passes the grids to Run, which executes the command at once. While it runs,
// the bus reports touched grids into `updated` and the undo hook counts its clears. Results are
// then read back by slot index or through QueueIds, with an empty id standing for an empty slot.
class RecordingUndo final : public IUndoService {
 public:
  void Clear() override { ++clears; }
  int clears = 0;
};

class ItemRemoval : public testing::GridsFixture {
 protected:
  void SetUp() override {
    GridsFixture::SetUp();
    RegisterMergeBoardTypes();
    RegisterConditionsTypes();
    testing::RegisterProbeMatchers();
    // The hook and the subscription below both point into this fixture, so TearDown has to undo
    // them before the object goes away.
    Hook<IUndoService>::Set(&undo);
    // Immediate, because tests read `updated` right after Run without pumping the bus.
    Bus().Subscribe(this, &ItemRemoval::OnGridUpdated, InvokeTime::Immediate);
  }
  void TearDown() override {
    // Must name the same method and invoke time as the subscription, and comes before the base
    // TearDown, as the bus belongs to the base fixture.
    Bus().Unsubscribe(this, &ItemRemoval::OnGridUpdated, InvokeTime::Immediate);
    Hook<IUndoService>::Reset();
    GridsFixture::TearDown();
  }
  void OnGridUpdated(const MergeGridUpdatedSignal& signal) { updated.push_back(signal.Grid->Name()); }

  // Rules live on the heap, so the returned reference and the raw pointer listed in `definitions`
  // stay valid when `rules` grows.
  ItemRemovalConfig& Rule(std::string id) {
    rules.push_back(std::make_unique<ItemRemovalConfig>());
    rules.back()->removalConfigId = std::move(id);
    definitions.itemRemovalConfigs.push_back(rules.back().get());
    return *rules.back();
  }
  void Run(std::vector<std::shared_ptr<MergeGrid>> grids) {
    // The callback resolves a family to its item ids: "wood" gives wood_0 to wood_3, any other
    // family gives an empty list.
    ItemRemovalFromMergeBoardCommand command(&definitions, std::move(grids), &Bus(),
                                             [this](const std::string& f) {
                                               std::vector<std::string> ids;
                                               for (int tier = 0; tier < 4; ++tier)
                                                 ids.push_back(f + "_" + std::to_string(tier));
                                               return f == "wood" ? ids : std::vector<std::string>{};
                                             });
    command.Execute();
  }
  // The cast is to a reference, so a grid with another kind of queue throws std::bad_cast instead
  // of giving an empty list.
  static std::vector<std::string> QueueIds(const MergeGrid& grid) {
    std::vector<std::string> ids;
    for (const auto& item : dynamic_cast<const ItemQueue&>(grid.GetItemQueue()).Queue())
      ids.push_back(item->TemplateId());
    return ids;
  }

  RecordingUndo undo;
  ItemRemovalDefinitionsConfig definitions;
  std::vector<std::unique_ptr<ItemRemovalConfig>> rules;
  std::vector<std::string> updated;
};

// Builds an All group with one fixed-answer probe per value; an empty list gives a group that
// exists but has no members.
std::shared_ptr<GroupMatcher> GroupOf(std::vector<bool> members) {
  auto group = std::make_shared<GroupMatcher>();
  group->evaluationType = MatcherEvaluationType::All;
  for (bool value : members) {
    auto probe = std::make_shared<testing::ProbeMatcher>();
    probe->value = value;
    group->matchers.push_back(probe);
  }
  return group;
}

// The condition protects the items: a match keeps them. Both a null group and a group without
// members count as not matching, so such rules remove.
TEST_F(ItemRemoval, ARuleAppliesWhileItsConditionGroupDoesNotMatch) {
  struct Case {
    const char* name;
    std::shared_ptr<BaseGroupMatcher> group;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"no group", nullptr, true},
      {"a group without members", GroupOf({}), true},
      {"a group that matches", GroupOf({true}), false},
      {"a group that does not match", GroupOf({false}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new service and an empty rule list. The two rule lists are emptied
    // together because `definitions` points at objects owned by `rules`.
    service.reset();
    rules.clear();
    definitions.itemRemovalConfigs.clear();
    auto& inventory = StartInventory();
    Rule("r").groupMatcher.group = c.group;
    rules.back()->itemsToRemove.push_back({"wood_0", "", false, ""});
    Run({inventory.GetMainMergeGrid()});
    EXPECT_EQ(IdAt(*inventory.GetMainMergeGrid(), 0), c.removed ? "" : "wood_0");
    service->Dispose();
  }
}

TEST_F(ItemRemoval, AGroupThatCannotBeReadKeepsItsRuleFromApplyingAndIsLogged) {
  ItemRemovalConfig& rule = Rule("easter_end");
  rule.FromValueOverwrite(platform::json::detail::ParseText(
      R"({"groupMatcher": {"$type": "NoSuchMatcher"}, "itemsToRemove": [{"itemToRemove": "wood_0"}]})"));
  // A null group alone would let the rule apply, as the "no group" case shows, so the read error
  // is what has to hold this rule back.
  ASSERT_FALSE(rule.groupMatcher.readError.empty());
  // The control rule: its group is readable and empty, so it applies, which shows that one bad
  // rule does not stop the others.
  ItemRemovalConfig& readable = Rule("readable");
  readable.FromValueOverwrite(platform::json::detail::ParseText(
      R"({"groupMatcher": {"$type": "GroupMatcher", "evaluationType": 1, "matchers": []},
          "itemsToRemove": [{"itemToRemove": "coin_0"}]})"));
  ASSERT_NE(readable.groupMatcher.group, nullptr);

  auto& inventory = StartInventory();
  Run({inventory.GetMainMergeGrid()});
  EXPECT_EQ(IdAt(*inventory.GetMainMergeGrid(), 0), "wood_0");
  EXPECT_EQ(IdAt(*inventory.GetMainMergeGrid(), 4), "") << "the readable rule still applies";
  EXPECT_EQ(ErrorsMentioning("ItemRemovalConfig easter_end: groupMatcher cannot be read"), 1);
}

TEST_F(ItemRemoval, ItemEntriesWinOverFamiliesAndLaterEntriesOverwrite) {
  auto& inventory = StartInventory();
  auto& main = *inventory.GetMainMergeGrid();
  // The position in this list is the slot index, so wood_3 lies in slot 3.
  const std::vector<std::string> ids = {"wood_0", "wood_1", "wood_2", "wood_3", "coin_0", "coin_1"};
  for (std::size_t i = 0; i < ids.size(); ++i)
    main.GetInventory().Slots()[i]->SetItem(factory.Create(ids[i]));
  main.GetInventory().Slots()[5]->isActive = false;
  // Taken before the run so the last checks can tell a new item from the old one with a changed
  // template.
  const MergeItemPtr before = main.GetInventory().Slots()[0]->Item();

  ItemRemovalConfig& first = Rule("first");
  // The family entry covers all four wood ids, but only wood_0 keeps its replacement: wood_1 and
  // wood_2 have item entries, and the later rule takes wood_3.
  first.familiesToRemove.push_back({"wood", "coin_0", false, ""});
  first.itemsToRemove.push_back({"wood_1", "", false, ""});           // item after family: removed
  first.itemsToRemove.push_back({"wood_2", "unknown_9", false, ""});  // no such config: removed
  first.itemsToRemove.push_back({"coin_1", "", false, ""});           // inactive slot: kept
  // Replacements are not chained. wood_0 is itself replaced by coin_0, yet the wood_0 put into
  // slot 3 stays.
  Rule("later").itemsToRemove.push_back({"wood_3", "wood_0", false, ""});
  Run({inventory.GetMainMergeGrid()});

  EXPECT_EQ(IdAt(main, 0), "coin_0") << "by its family";
  EXPECT_EQ(IdAt(main, 1), "");
  EXPECT_EQ(IdAt(main, 2), "");
  EXPECT_EQ(IdAt(main, 3), "wood_0") << "the later rule overwrites the family's replacement";
  EXPECT_EQ(IdAt(main, 4), "coin_0") << "not listed";
  EXPECT_EQ(IdAt(main, 5), "coin_1");
  const MergeItemPtr after = main.GetInventory().Slots()[0]->Item();
  EXPECT_NE(after, before);
  EXPECT_NE(after->Uid(), before->Uid());
}

TEST_F(ItemRemoval, QueuesUseTheirOwnReplacementWhenOneIsSet) {
  auto& inventory = StartInventory();
  auto& main = *inventory.GetMainMergeGrid();
  inventory.AddQueueItemsToGrid("wood_0", 1, "main");
  inventory.AddQueueItemsToGrid("coin_0", 1, "main");
  inventory.AddQueueItemsToGrid("wood_1", 1, "main");
  // The fields are the item, its board replacement, whether queues have their own replacement, and
  // that replacement. In the queue wood_0 vanishes (flag set, id empty), coin_0 becomes coin_1,
  // and wood_1 becomes wood_2 because its flag is off and coin_1 is ignored.
  Rule("r").itemsToRemove = {{"wood_0", "wood_3", true, ""},
                             {"coin_0", "wood_2", true, "coin_1"},
                             {"wood_1", "wood_2", false, "coin_1"}};
  Run({inventory.GetMainMergeGrid()});
  EXPECT_EQ(QueueIds(main), (std::vector<std::string>{"coin_1", "wood_2"}));
  EXPECT_EQ(IdAt(main, 0), "wood_3") << "the board copy is replaced all the same";
  EXPECT_EQ(IdAt(main, 4), "wood_2");
}

TEST_F(ItemRemoval, OneSignalPerGridInOrderThenUndoAndSelectionAreCleared) {
  // Saved before the service starts, so that the service can load it.
  SaveGrid("evt", Board(4, {"wood_0"}, 2));
  auto& inventory = StartInventory();
  auto event = inventory.GetMergeGrid("evt");
  Rule("r").itemsToRemove.push_back({"wood_0", "", false, ""});
  // Drops signals from the setup, leaving those of the run.
  updated.clear();
  // The event board goes first, so the expected order can come only from the argument list.
  Run({event, inventory.GetMainMergeGrid(), inventory.GetExtraInventoryMergeGrid()});
  EXPECT_EQ(updated, (std::vector<std::string>{"evt", "main", "extra_inventory"}));
  EXPECT_EQ(IdAt(*event, 0), "");
  // One clear for the whole run, not one for each of the three grids.
  EXPECT_EQ(undo.clears, 1);
}

TEST_F(ItemRemoval, DisposingTheDefinitionsDisposesEveryRuleGroup) {
  auto group = GroupOf({false});
  auto* member = static_cast<testing::ProbeMatcher*>(group->matchers[0].get());
  Rule("a").groupMatcher.group = group;
  // A rule without a group, which Dispose has to accept as well.
  Rule("b");
  definitions.Dispose();
  // At least once: a repeated cleanup of the same matcher is accepted.
  EXPECT_GE(member->cleanups, 1);
}

}  // namespace
}  // namespace hollin
