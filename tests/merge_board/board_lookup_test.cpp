/*
 * Exercises the board lookups from placed items to query results. The fixture builds a small item
 * catalogue, hands it to the item service and lets tests put items straight into inventory slots.
 * `InventoryInfo` turns those slots into records and filtered lists and keeps serving them until
 * `RefreshLookup` runs, so tests refresh after placing or clearing items. `InventoryQueries` reads
 * the boards directly and needs no refresh. The last test has no board and matches saved item
 * descriptions against single items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/lookups/merge_item_info.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/not_disposable_item_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "platform/engine/json.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using O = SlotIgnoreOptions;

// Exempts a single family. The hook is given this object's address, so a test can change
// `exception` between checks without setting the hook again.
class ExceptionFamilies final : public IItemPricingService {
 public:
  bool IsGeneratorDisposalException(const std::string& family) const override { return family == exception; }
  std::string exception;
};

// Families: "wood" 0..3 (plain), "tool" 0..2 (has a generator, tool_2), "coin" (consumable), "boost"
// (booster), "chest" (transformer needing wood_1 and wood_2), "seed" (merges into "tool").
class BoardLookupTest : public testing::GameServicesFixture {
 protected:
  // Completes the catalogue before the loop copies its pointers into the registry; an item added
  // later would be missing there. The service receives `registry` and `skipCost` by address, which
  // is why both are fixture members and not locals of this method.
  void SetUp() override {
    GameServicesFixture::SetUp();
    for (int tier = 0; tier < 4; ++tier) Add("wood_" + std::to_string(tier), "wood", tier);
    for (int tier = 0; tier < 3; ++tier) Add("tool_" + std::to_string(tier), "tool", tier);
    // This makes tool_2 a generator and the whole "tool" family a generator family, although
    // tool_0 and tool_1 produce nothing themselves.
    Config("tool_2").sequenceDefinition = "wood_0:1";
    Config("tool_2").generatorIgnoreTimeSkip = true;
    Add("coin_0", "coin", 0).consumableType = "SoftCurrency";
    Add("boost_0", "boost", 0).boosterType = "timeskip";
    Add("chest_0", "chest", 0).itemRequirements = {{"wood_1", 1}, {"wood_2", 2}};
    Add("seed_0", "seed", 0).crossFamilyMergeId = "tool_0";
    for (const auto& config : owned) registry.items.push_back(config.get());
    items = &Services::Register<MergeItemService>();
    MergeItemServiceContext context;
    context.registry = &registry;
    context.skipCost = &skipCost;
    items->Init(context);
  }
  // Clears the hook because `DisposalRules` points it at a local object, which is already gone
  // when this runs. A pointer left behind would reach later tests.
  void TearDown() override {
    Hook<IItemPricingService>::Reset();
    GameServicesFixture::TearDown();
  }

  // The returned reference stays valid while the catalogue grows, since the vector moves the
  // owning pointers and not the configs. `SetUp` relies on this to set a field right on the call.
  MergeItemConfig& Add(const std::string& id, const std::string& family, int tier) {
    auto config = std::make_unique<MergeItemConfig>();
    config->id = id;
    config->family = family;
    config->tier = tier;
    owned.push_back(std::move(config));
    return *owned.back();
  }
  // Throws on an unknown id, so a typo ends the test instead of quietly changing nothing.
  MergeItemConfig& Config(const std::string& id) {
    for (const auto& config : owned) {
      if (config->id == id) return *config;
    }
    throw std::logic_error(id);
  }

  // Adds the listed components before the item enters the slot, and replaces what the slot held.
  // With no components listed, the fold expands to nothing. No refresh happens here, so an
  // existing lookup does not show the item until it is rebuilt.
  template <class... Components>
  MergeItemPtr Put(Inventory& board, int index, const std::string& id) {
    MergeItemPtr item = items->Create(id);
    (item->AddComponent<Components>(), ...);
    board.Slots()[index]->SetItem(item);
    return item;
  }

  // The disposal callback agrees to whatever it is asked and counts the calls. A slot missing from
  // a disposable list was therefore ruled out by the lookup itself, and the counter shows how
  // often the lookup had to ask.
  InventoryInfo Lookup(Inventory& board) {
    return InventoryInfo(board, InventoryInfoContext{items, [this](const MergeItem&) {
                                                       ++disposalChecks;
                                                       return true;
                                                     }});
  }

  // Keeps the order of the slots, so comparing with an expected list checks the order as well as
  // the contents.
  std::vector<int> Indexes(const std::vector<InventorySlotPtr>& slots) const {
    std::vector<int> indexes;
    for (const auto& slot : slots) indexes.push_back(slot->Index());
    return indexes;
  }

  // Declared before `registry`, so it is destroyed after it and the raw pointers in the registry
  // do not outlast the configs.
  std::vector<std::unique_ptr<MergeItemConfig>> owned;
  MergeItemsRegistry registry;
  SkipGeneratorCooldownCostConfiguration skipCost;
  MergeItemService* items = nullptr;
  int disposalChecks = 0;
};

TEST_F(BoardLookupTest, RecordsFlagsAndUsableAmounts) {
  Inventory board(9, 3, 1);
  Put(board, 0, "wood_1");
  Put<LockedComponent>(board, 1, "wood_1");
  Put<BubbleComponent>(board, 2, "wood_2");
  Put<BlockedComponent>(board, 3, "wood_3");
  Put<TimeLockComponent>(board, 4, "wood_1");
  Put(board, 5, "tool_2");
  Put(board, 6, "wood_1");
  board.Slots()[6]->isActive = false;  // a stash slot that takes no items
  InventoryInfo lookup = Lookup(board);
  lookup.RefreshLookup();

  const auto& records = lookup.GetAllSlotItemInfos();
  // Seven items were placed, but the inactive slot gets no record, and neither do the two empty
  // slots. The assert also protects the indexing in the loop below.
  ASSERT_EQ(records.size(), 6u);
  struct Expected {
    int index;
    bool blocked, locked, inBubble, timeLocked, usable, generator, generatorFamily, topTier;
  };
  // Being blocked, locked, in a bubble or time-locked is enough on its own to make an item
  // unusable. wood_3 is top tier because its family runs from 0 to 3, and tool_2 because its
  // family ends at 2.
  const std::vector<Expected> expected = {
      {0, false, false, false, false, true, false, false, false},
      {1, false, true, false, false, false, false, false, false},
      {2, false, false, true, false, false, false, false, false},
      {3, true, false, false, false, false, false, false, true},
      {4, false, false, false, true, false, false, false, false},
      {5, false, false, false, false, true, true, true, true},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const InventorySlotItemInfo& record = records[i];
    const Expected& e = expected[i];
    EXPECT_EQ(record.slot->Index(), e.index);
    EXPECT_EQ(record.isBlocked, e.blocked);
    EXPECT_EQ(record.isLocked, e.locked);
    EXPECT_EQ(record.isInBubble, e.inBubble);
    EXPECT_EQ(record.isTimeLocked, e.timeLocked);
    EXPECT_EQ(record.isUsable, e.usable);
    EXPECT_EQ(record.isGenerator, e.generator);
    EXPECT_EQ(record.isPartOfGeneratorFamily, e.generatorFamily);
    EXPECT_EQ(record.isTopTier, e.topTier);
    // A refresh does not work out disposability. The record stays at `None` until a filter needs
    // the answer.
    EXPECT_EQ(record.isDisposable, LazyBool::None);
  }
  // wood_1 lies in slots 0, 1, 4 and 6, but slot 1 is locked, slot 4 is time-locked and slot 6 is
  // inactive, which leaves one.
  EXPECT_EQ(lookup.GetUsableItemsAmount("wood_1"), 1);
  EXPECT_EQ(lookup.GetUsableItemsAmount("wood_2"), 0);
  EXPECT_EQ(lookup.GetUsableItemsAmount("tool_2"), 1);

  board.Slots()[0]->Clear();
  EXPECT_EQ(lookup.GetUsableItemsAmount("wood_1"), 1) << "stale until the next rebuild";
  lookup.RefreshLookup();
  EXPECT_EQ(lookup.GetUsableItemsAmount("wood_1"), 0);
  lookup.Dispose();
  EXPECT_TRUE(lookup.GetAllSlotItemInfos().empty());
}

TEST_F(BoardLookupTest, FilteredSlotLists) {
  Inventory board(9, 3, 1);
  Put(board, 0, "wood_0");
  Put<LockedComponent>(board, 1, "wood_1");
  Put<BlockedComponent>(board, 2, "wood_2");
  Put(board, 3, "coin_0");
  Put(board, 4, "boost_0");
  Put(board, 5, "tool_2");
  Put(board, 6, "tool_0");
  Put<BubbleComponent>(board, 7, "wood_0");
  InventoryInfo lookup = Lookup(board);
  lookup.RefreshLookup();

  struct Case {
    const char* name;
    SlotIgnoreOptions options;
    std::vector<int> slots;
  };
  // A flag names what is left out, and flags combine with `|`. `GeneratorFamily` drops tool_0 in
  // slot 6 along with the generator in slot 5, while `NonGenerator` keeps slot 5 alone. No
  // cooldown runs here, so `NonGeneratorOnCooldown` empties the list and `GeneratorOnCooldown`
  // removes nothing.
  const std::vector<Case> cases = {
      {"none", O::None, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"blocked and locked", O::Blocked | O::Locked, {0, 3, 4, 5, 6, 7}},
      {"consumables", O::Consumable, {0, 1, 2, 4, 5, 6, 7}},
      {"generator families", O::GeneratorFamily, {0, 1, 2, 3, 4, 7}},
      {"booster families", O::BoosterFamily, {0, 1, 2, 3, 5, 6, 7}},
      {"non-generators", O::NonGenerator, {5}},
      {"in a bubble", O::InBubble, {0, 1, 2, 3, 4, 5, 6}},
      {"ignoring time skips", O::AnyIgnoringTimeSkip, {0, 1, 2, 3, 4, 6, 7}},
      {"cooldown not running", O::NonGeneratorOnCooldown, {}},
      {"cooldown running", O::GeneratorOnCooldown, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"no mission uses them", O::GeneratorNotUsedForAnyActiveMission, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Indexes(lookup.GetSlots(c.options)), c.slots);
  }

  // The disposal rule runs once per slot the cheaper flags kept, and only once.
  const auto& kept = lookup.GetSlots(O::Blocked | O::Locked | O::InBubble | O::NonDisposable);
  EXPECT_EQ(Indexes(kept), (std::vector<int>{0, 3, 4, 5, 6}));
  // Eight slots hold items. The cheaper flags remove 1, 2 and 7 first, so the callback is asked
  // five times and not eight.
  EXPECT_EQ(disposalChecks, 5);
  // The same address shows that the list for a set of options is stored and handed out again, not
  // rebuilt.
  EXPECT_EQ(&lookup.GetSlots(O::Blocked | O::Locked | O::InBubble | O::NonDisposable), &kept);
  // Different options need a new list, but the answers already kept in the records are reused.
  // Slot 2 is the one new question, so the count goes from 5 to 6.
  EXPECT_EQ(Indexes(lookup.GetSlots(O::NonDisposable)), (std::vector<int>{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(disposalChecks, 6) << "locked and bubbled items are never disposable, blocked ones are asked";

  board.Slots()[0]->Clear();
  // This list was already built in the loop above with slot 0 in it. The refresh has to discard
  // stored lists, or the cleared slot would still show up.
  lookup.RefreshLookup();
  EXPECT_EQ(Indexes(lookup.GetSlots(O::Blocked | O::Locked)), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(BoardLookupTest, TransformersWaitingForTemplates) {
  Inventory board(4, 2, 1);
  auto chest = Put(board, 0, "chest_0");
  // Each pair below holds an index into the chest's `itemRequirements` and the amount still
  // missing, so {0, 1} means one more wood_1.
  auto& progress = chest->AddComponent<TransformerComponent>();
  // Still needs wood_1; wood_2 is fed; index 5 names nothing the config lists.
  progress.remainingRequiredItems = {{0, 1}, {1, 0}, {5, 1}};
  // This chest still misses two wood_2, but a blocked transformer must not ask for anything, so
  // wood_2 stays out of the result.
  auto blocked = Put<BlockedComponent>(board, 1, "chest_0");
  blocked->AddComponent<TransformerComponent>().remainingRequiredItems = {{1, 2}};
  InventoryInfo lookup = Lookup(board);
  lookup.RefreshLookup();

  const auto& waiting = lookup.TransformerRequirements();
  ASSERT_EQ(waiting.size(), 1u);
  ASSERT_TRUE(waiting.contains("wood_1"));
  EXPECT_EQ(waiting.at("wood_1"), (std::vector<MergeItemPtr>{chest}));
}

TEST_F(BoardLookupTest, DisposalRules) {
  ExceptionFamilies pricing;
  Hook<IItemPricingService>::Set(&pricing);
  // Changing these configs after `Init` still works, because the registry points at the same
  // objects.
  Config("wood_3").AddCustomProperty<NotDisposableItemProperty>();
  Config("wood_2").AddCustomProperty<RewardCustomProperty>();
  Inventory active(4, 2, 1);
  Inventory stash(4, 2, 2);
  const std::vector<const Inventory*> boards = {&active, &stash};

  struct Case {
    const char* name;
    std::string id;
    std::vector<std::string> stashItems;  // usable items on the stash
    std::string exceptionFamily;
    bool locked;
    bool disposable;
  };
  // In the tool_1 rows the examined item lies on the active board itself and does not count as its
  // own replacement. A tool_0 on the stash is too low to replace it, while another tool_1 is
  // enough. The exception family needs no replacement at all.
  const std::vector<Case> cases = {
      {"a family without generators", "wood_1", {}, "", false, true},
      {"not disposable", "wood_3", {}, "", false, false},
      {"a reward", "wood_2", {}, "", false, false},
      {"a consumable", "coin_0", {}, "", false, false},
      {"locked", "wood_1", {}, "", true, false},
      {"the last of a generator family", "tool_1", {}, "", false, false},
      {"a lower tier of the family elsewhere", "tool_1", {"tool_0"}, "", false, false},
      {"the same tier on the stash", "tool_1", {"tool_1"}, "", false, true},
      {"an exception family", "tool_1", {}, "tool", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the stash so that one row's items do not count in the next. The active board needs no
    // clearing, since slot 0 is overwritten for each row.
    for (const auto& slot : stash.Slots()) slot->Clear();
    for (std::size_t i = 0; i < c.stashItems.size(); ++i) Put(stash, static_cast<int>(i), c.stashItems[i]);
    pricing.exception = c.exceptionFamily;
    MergeItemPtr item = c.locked ? Put<LockedComponent>(active, 0, c.id) : Put(active, 0, c.id);
    EXPECT_EQ(InventoryQueries::CanBeDisposed(*item, *items, boards), c.disposable);
  }
}

TEST_F(BoardLookupTest, HigherTierOfTheFamilyOrItsCrossMergeFamily) {
  Inventory board(4, 2, 1);
  auto item = Put(board, 0, "tool_1");
  struct Case {
    const char* name;
    std::string other;
    bool otherLocked;
    bool exists;
  };
  // The query gets 2 as the max tier and "seed" as the cross-merge family. seed_0 therefore counts
  // as tier 0 + 2 = 2, which beats tool_1. Despite the query's name, another item of the same tier
  // is enough, but a locked one does not count.
  const std::vector<Case> cases = {
      {"only the item itself", "", false, false},
      {"a lower tier", "tool_0", false, false},
      {"the same tier", "tool_1", false, true},
      {"a higher tier, locked", "tool_2", true, false},
      {"a cross-merge family member counts with the max tier added", "seed_0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.Slots()[1]->Clear();
    if (!c.other.empty()) c.otherLocked ? Put<LockedComponent>(board, 1, c.other) : Put(board, 1, c.other);
    EXPECT_EQ(InventoryQueries::SameFamilyHigherTierExists(board, *item, 2, std::string("seed")), c.exists);
  }
}

TEST_F(BoardLookupTest, LockedItemWalledInByLockedNeighbours) {
  // 3 columns, 2 rows: index = column + 3 * row.
  Inventory board(6, 3, 1);
  Put<LockedComponent>(board, 0, "wood_0");
  Put<LockedComponent>(board, 1, "wood_0");
  Put<LockedComponent>(board, 3, "wood_0");
  Put(board, 5, "wood_0");
  // Neighbours come as next row, next column, previous row, previous column, and positions off the
  // board are skipped. Slot 1 is in the first row, so it yields 4, 2 and 0; slot 4 is in the last
  // row and yields 5, 1 and 3.
  EXPECT_EQ(Indexes(InventoryQueries::GetNeighbors(board, *board.Slots()[1])), (std::vector<int>{4, 2, 0}));
  EXPECT_EQ(Indexes(InventoryQueries::GetNeighbors(board, *board.Slots()[4])), (std::vector<int>{5, 1, 3}));

  struct Case {
    const char* name;
    int index;
    bool blocked;
  };
  // Slot 0 touches slots 1 and 3, both locked. Slot 1 touches the empty slots 2 and 4, so it is
  // not walled in. Slots 5 and 2 hold no locked item, which makes the answer false whatever
  // surrounds them.
  const std::vector<Case> cases = {
      {"a corner whose two neighbours are locked", 0, true},
      {"one empty neighbour", 1, false},
      {"an unlocked item", 5, false},
      {"an empty slot", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InventoryQueries::IsBlockedByNeighbors(board, *board.Slots()[c.index]), c.blocked);
  }
  // A board with one slot has no neighbours, so nothing opens a way out and the locked item counts
  // as walled in.
  Inventory single(1, 1, 1);
  Put<LockedComponent>(single, 0, "wood_0");
  EXPECT_TRUE(InventoryQueries::IsBlockedByNeighbors(single, *single.Slots()[0]));
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

// The item id has to match, and so do the locked and bubble states, unless the ignore rule for
// that state is set.
TEST(MergeItemInfoTest, StatesNotIgnoredMustMatch) {
  auto config = testing::MakeConfig("wood_1", "wood", 1);
  MergeItem plain(config);
  MergeItem locked(config);
  locked.AddComponent<LockedComponent>();
  MergeItem bubbled(config);
  bubbled.AddComponent<BubbleComponent>();
  MergeItem other(testing::MakeConfig("wood_2", "wood", 2));

  const auto info = [](const std::string& json) { return platform::json::FromJson<MergeItemInfo>(json); };
  struct Case {
    const char* name;
    MergeItemInfo info;
    bool plain, locked, bubbled, other;
  };
  // A missing `Locked` reads as false and still has to match, so the first row rejects the locked
  // and the bubbled item. The second row rejects the bubbled one because it is not locked, even
  // though its bubble is ignored. The wood_2 item fails throughout on its id.
  const std::vector<Case> cases = {
      {"every state as saved by default: none of them", info(R"({"ItemId": "wood_1"})"), true, false, false,
       false},
      {"locked ones only", info(R"({"ItemId": "wood_1", "Locked": true, "IgnoreInBubbleRule": true})"), false,
       true, false, false},
      {"locked state ignored",
       info(R"({"ItemId": "wood_1", "IgnoreLockedRule": true, "IgnoreInBubbleRule": true})"), true, true,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.info.Matches(plain), c.plain);
    EXPECT_EQ(c.info.Matches(locked), c.locked);
    EXPECT_EQ(c.info.Matches(bubbled), c.bubbled);
    EXPECT_EQ(c.info.Matches(other), c.other);
  }
}

}  // namespace
}  // namespace hollin
