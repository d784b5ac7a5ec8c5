// What a merge can drop besides its result: the bonus groups, the regular and the special bubble, and
// a generator's bonus items on a tap. The 3×2 board holds the merged wood_2 in slot 0; random slots
// and chances come from the engine's generator.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chain_fixture.h"
#include "merge_engine/configs/bonus/high_revenue_rv_hook.h"
#include "merge_engine/configs/properties/generator_bonus_property.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/modules/bonus_trigger_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/modules/spawn_bubble_item_module.h"
#include "merge_engine/modules/spawn_special_bubble_item_module.h"
#include "merge_engine/results/bubble_bonus_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"
#include "merge_engine/results/regular_bonus_trigger_result.h"

namespace hollin {
namespace {

// "wood_2:1 coin:2 queue:1": items on the board by template id, then the queue length.
std::string Count(const testing::ChainGrid& g) {
  // An ordered map, so ids come out alphabetically and the text can be compared whole: coin, then
  // stone_0, then wood_2, whatever slots they sit in. An empty board gives just "queue:0".
  std::map<std::string, int> counts;
  for (const auto& slot : g.inventory.Slots()) {
    if (!slot->IsEmpty()) ++counts[slot->Item()->TemplateId()];
  }
  std::string out;
  for (const auto& [id, count] : counts) out += id + ":" + std::to_string(count) + " ";
  return out + "queue:" + std::to_string(g.queue.Count());
}

// Answers unavailable until told otherwise, so a test that needs a video has to say so.
struct VideoHook final : IHighRevenueRvHook {
  bool HighRevenueRvAvailable() const override { return available; }
  bool available = false;
};

// Installs the video answer for one test.
class VideoScope {
 public:
  explicit VideoScope(bool available) {
    hook_.available = available;
    // The hook is registered by address and lives inside this object. The destructor therefore has
    // to unregister it, or a later test would call into a destroyed hook. Keep one scope at a
    // time: when any of them ends, the registration is reset for all.
    Hook<IHighRevenueRvHook>::Set(&hook_);
  }
  ~VideoScope() { Hook<IHighRevenueRvHook>::Reset(); }

 private:
  VideoHook hook_;
};

class BonusGrid : public ::testing::Test {
 protected:
  BonusGrid() {
    // Bonus templates have to be known to the grid before a module can drop them. The wood and
    // stone items used here need no such step.
    for (const char* id : {"coin", "gem", "loot"}) grid.Add(id, id, 0);
    merged = grid.Put(0, "wood_2");
  }
  // The defaults describe a group that drops on each merge and loses what doesn't fit, so a test
  // spells out only what it varies.
  static BonusGroupConfig Group(std::vector<BonusGroupEntry> entries, float chance = 1, bool queue = false) {
    return {.groupId = "g",
            .bonusGroupEntries = std::move(entries),
            .chanceToSpawn = chance,
            .sendToQueueIfFull = queue};
  }
  // Runs both phases in one go. When Execute declines, nothing is applied and the callers expect a
  // null result, which is how they tell "did not apply" from "applied but dropped nothing". Tests
  // that look between the two phases call Execute themselves.
  std::shared_ptr<TriggerResult> Run(AbstractTriggerModule& module) {
    std::shared_ptr<TriggerResult> result;
    if (module.Execute(merged, result) && result) result->Apply();
    return result;
  }

  // Declared before `merged` because the constructor fills `merged` from it; members are
  // initialised in declaration order.
  testing::ChainGrid grid;
  MergeItemPtr merged;
};

struct BonusCase {
  const char* name;
  std::vector<BonusGroupConfig> groups;
  int freeSlots;  // of the five around the merged item
  // Whether the module returns a result at all, not whether something drops: a group with chance 0
  // still applies and leaves the board as it was.
  bool applies;
  // The exact text of Count, so ids must be listed alphabetically, including the merged wood_2 and
  // the stones that fill the board.
  const char* after;
};

// Sets the flag together with the list. The group arrives by value, so the caller's own copy stays
// unrestricted.
BonusGroupConfig Limited(BonusGroupConfig group, std::vector<std::string> grids) {
  group.limitToGrids = true;
  group.gridsList = std::move(grids);
  return group;
}

// Fields left out keep the configuration's defaults, and the expected drops count on a default
// chance that lets the group through. Worked example: 4 coins with 2 free slots put 2 on the
// board, and the other 2 go to the queue or are lost, depending on sendToQueueIfFull.
const BonusCase BONUS_CASES[] = {
    {"ZeroWeightsAreNeverDrawn",
     {{.bonusGroupEntries = {{"coin", 0, 1}, {"gem", 2, 1}}}},
     5,
     true,
     "gem:1 wood_2:1 queue:0"},
    {"ASingleEntryIsTakenWhateverItsWeight",
     {{.bonusGroupEntries = {{"coin", 0, 1}}}},
     5,
     true,
     "coin:1 wood_2:1 queue:0"},
    {"AChanceOfZeroNeverDrops",
     {{.bonusGroupEntries = {{"coin", 1, 1}}, .chanceToSpawn = 0}},
     5,
     true,
     "wood_2:1 queue:0"},
    {"UnitsTakeDistinctSlots", {{.bonusGroupEntries = {{"coin", 1, 5}}}}, 5, true, "coin:5 wood_2:1 queue:0"},
    {"UnitsBeyondTheFreeSlotsQueueWhenAsked",
     {{.bonusGroupEntries = {{"coin", 1, 4}}, .sendToQueueIfFull = true}},
     2,
     true,
     "coin:2 stone_0:3 wood_2:1 queue:2"},
    {"UnitsBeyondTheFreeSlotsAreDroppedOtherwise",
     {{.bonusGroupEntries = {{"coin", 1, 4}}}},
     2,
     true,
     "coin:2 stone_0:3 wood_2:1 queue:0"},
    {"EveryGroupThatAppliesDrops",
     {{.bonusGroupEntries = {{"coin", 1, 1}}},
      {.bonusGroupEntries = {{"gem", 1, 2}}},
      Limited({.bonusGroupEntries = {{"loot", 1, 1}}}, {"evt"})},
     5,
     true,
     "coin:1 gem:2 wood_2:1 queue:0"},
    {"OnlyGroupsOfOtherGridsDoNotApply",
     {Limited({.bonusGroupEntries = {{"loot", 1, 1}}}, {"evt"})},
     5,
     false,
     "wood_2:1 queue:0"},
    {"BelowTheStartingTierDoesNotApply",
     {{.bonusGroupEntries = {{"coin", 1, 1}}, .bonusStartingTier = 3}},
     5,
     false,
     "wood_2:1 queue:0"},
};

class BonusChain : public BonusGrid, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusChain, DropsTheGroupsEntries) {
  const BonusCase& c = GetParam();
  BonusConfiguration configuration;
  configuration.bonusGroupConfigs = c.groups;
  // Fills from the last slot backwards: with freeSlots 2 the stones go to 5, 4 and 3, leaving 1
  // and 2 free. With 5 the loop places nothing. Slot 0 is never touched, as it holds the merged
  // item.
  for (int slot = 5; slot > c.freeSlots; --slot) grid.Put(slot, "stone_0");
  BonusTriggerModule module(grid.engine, configuration);
  auto result = Run(module);
  EXPECT_EQ(result != nullptr, c.applies);
  if (c.applies) {
    EXPECT_NE(std::dynamic_pointer_cast<RegularBonusTriggerResult>(result), nullptr);
  }
  // Checked for declined merges as well, where it shows that the board and the queue stayed as
  // they were.
  EXPECT_EQ(Count(grid), c.after);
}

// The name function replaces gtest's numeric suffixes. Case names must be unique and hold only
// characters gtest accepts in a test name, so no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, BonusChain, ::testing::ValuesIn(BONUS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Only Execute is called, never Apply, so all 24 merges see the same five free slots. The draws
// then depend on the seed alone and not on what earlier merges left behind.
TEST_F(BonusGrid, TheEnginesSeedRepeatsTheDraws) {
  BonusConfiguration configuration;
  // Weights 1 and 3 make a gem three times as likely as a coin. At chance 0.5, 24 merges give
  // about 12 drops, roughly 3 coins and 9 gems, enough for both ids to be looked for below.
  configuration.bonusGroupConfigs = {Group({{"coin", 1, 1}, {"gem", 3, 1}}, 0.5f, true)};
  BonusTriggerModule module(grid.engine, configuration);
  auto draws = [&](int seed) {
    // Reseeding inside the lambda restarts the sequence for each call; without it the second
    // draws(5) would carry on where the first one stopped.
    grid.engine.SeedRandom(seed);
    std::string out;
    for (int merge = 0; merge < 24; ++merge) {
      std::shared_ptr<TriggerResult> result;
      module.Execute(merged, result);
      // The cast is unchecked and relies on Execute producing a regular bonus result even when the
      // chance fails; such a result simply has no pairs. Only the position's x is written, so
      // slots sharing an x read the same.
      for (const auto& pair : std::static_pointer_cast<RegularBonusTriggerResult>(result)->ItemIdSlotPairs())
        out += pair.templateId + std::to_string(grid.inventory.GetSlotPosition(*pair.slot).x) + " ";
      // Closes each merge, even an empty one. Since a drop ends in a space, a bar directly after
      // another bar means that a merge dropped nothing, which is what the search for "||" relies
      // on.
      out += "|";
    }
    return out;
  };
  const std::string first = draws(5);
  EXPECT_EQ(draws(5), first);
  EXPECT_NE(draws(6), first);
  EXPECT_NE(first.find("coin"), std::string::npos);
  EXPECT_NE(first.find("gem"), std::string::npos);
  EXPECT_NE(first.find("||"), std::string::npos) << "about half the merges drop nothing";
}

// `applies` and `spawns` differ on purpose: a failed chance or an excluded family yields no
// result, while a full board or an empty loot table yields a result that spawns nothing.
struct BubbleCase {
  const char* name;
  bool special;
  bool video;    // a high-value video is available
  float chance;  // percent, at every tier
  bool excluded;
  bool fullBoard;
  bool emptyLoot;
  bool applies;
  bool spawns;
};

// Chances are only 0 or 100, so no case hangs on a random draw. A video overrides a chance of 0
// for the special bubble but not for the regular one, and it never overrides an excluded family.
const BubbleCase BUBBLE_CASES[] = {
    {"RegularByItsChance", false, false, 100, false, false, false, true, true},
    {"RegularNeverAtZeroChance", false, true, 0, false, false, false, false, false},
    {"RegularNeverForAnExcludedFamily", false, false, 100, true, false, false, false, false},
    {"RegularNeedsAFreeSlot", false, false, 100, false, true, false, true, false},
    {"SpecialWithAVideoWhateverTheChance", true, true, 0, false, false, false, true, true},
    {"SpecialWithoutAVideoByItsChance", true, false, 100, false, false, false, true, true},
    {"SpecialWithoutAVideoNeverAtZeroChance", true, false, 0, false, false, false, false, false},
    {"SpecialNeverForAnExcludedFamilyEvenWithAVideo", true, true, 100, true, false, false, false, false},
    {"SpecialNeedsAFreeSlot", true, true, 100, false, true, false, true, false},
    {"SpecialNeedsLoot", true, true, 100, false, false, true, true, false},
};

class BubbleChain : public BonusGrid, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleChain, SpawnsABubbleInAFreeSlot) {
  const BubbleCase& c = GetParam();
  VideoScope video(c.video);
  BubbleItemConfig bubble;
  bubble.bubbleDurationSeconds = 90;
  bubble.tiers = {0, 0};
  // Both entries carry the same chance, so the outcome doesn't depend on which of them is read for
  // the merged item's tier.
  bubble.chances = {c.chance, c.chance};
  if (c.excluded) bubble.excludedFamilies = {"wood"};
  SpecialBubbleConfiguration special;
  if (!c.emptyLoot) special.bubbleLootTable.bubbleLootPairs = {{"loot", 1, true, 5}, {"gem", 1, false, 5}};
  if (c.fullBoard) grid.Fill("stone_0");
  // Taken after the optional fill, so it is the state that a merge without a bubble must leave
  // unchanged.
  const std::string before = grid.Board();
  SpawnBubbleItemModule regularModule(grid.engine, bubble);
  SpawnSpecialBubbleItemModule specialModule(grid.engine, special, bubble);

  // The cast gives both branches of the conditional a common base type; two different module
  // classes would not compile here.
  auto result = Run(c.special ? static_cast<AbstractTriggerModule&>(specialModule) : regularModule);
  EXPECT_EQ(result != nullptr, c.applies);
  auto spawned = std::dynamic_pointer_cast<BubbleBonusTriggerResult>(result);
  ASSERT_EQ(spawned != nullptr, c.spawns);
  if (!c.spawns) {
    EXPECT_EQ(grid.Board(), before);
    return;
  }
  // The special result also passes the cast to the plain bubble result above, so this second cast
  // is what tells the two kinds apart.
  EXPECT_EQ(std::dynamic_pointer_cast<SpecialBubbleBonusTriggerResult>(result) != nullptr, c.special);
  const MergeItemPtr& item = spawned->BonusItemSlot()->Item();
  ASSERT_NE(item, nullptr);
  // Compares pointers: even the regular bubble, which has the same template as the merged item,
  // must be a separate object.
  EXPECT_NE(item, merged);
  // A regular bubble copies the merged item; with a video only the video loot comes out.
  if (!c.special) {
    EXPECT_EQ(item->TemplateId(), "wood_2");
  } else if (c.video) {
    EXPECT_EQ(item->TemplateId(), "loot");
  }
  const auto* component = item->GetComponent<BubbleComponent>();
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->timerEndTimestamp, ModuleUtilities::NowUnixSeconds() + 90);
  EXPECT_EQ(component->IsSpecialBubble(), c.special);
  // A regular bubble can be broken with a video whether or not one is available now; a special one
  // only if a video was available.
  EXPECT_EQ(component->CanBeBrokenWithRV(), !c.special || c.video);
}

INSTANTIATE_TEST_SUITE_P(Cases, BubbleChain, ::testing::ValuesIn(BUBBLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Each after-merge module computes without touching the board; Apply spawns once. An item whose
// slot was taken meanwhile is queued; a bubble whose slot was taken does not spawn.
TEST_F(BonusGrid, ProcessLeavesTheBoardAndApplyActsOnce) {
  VideoScope video(true);
  BonusConfiguration configuration;
  configuration.bonusGroupConfigs = {Group({{"coin", 1, 1}})};
  BubbleItemConfig bubble;
  bubble.chances = {100, 100};
  SpecialBubbleConfiguration special;
  special.bubbleLootTable.bubbleLootPairs = {{"loot", 1, true, 5}};
  BonusTriggerModule bonusModule(grid.engine, configuration);
  SpawnBubbleItemModule bubbleModule(grid.engine, bubble);
  SpawnSpecialBubbleItemModule specialModule(grid.engine, special, bubble);

  const std::pair<AbstractTriggerModule*, const char*> modules[] = {
      {&bonusModule, "coin:1 wood_2:1 queue:0"},
      {&bubbleModule, "wood_2:2 queue:0"},
      {&specialModule, "loot:1 wood_2:1 queue:0"}};
  for (const auto& [module, applied] : modules) {
    for (const bool taken : {false, true}) {
      // Restores the starting board for each pass, sparing slot 0 with the merged item. The queue
      // is emptied too, because the bonus pass with a taken slot leaves a coin in it.
      for (int slot = 1; slot < 6; ++slot) grid.Slot(slot)->Clear();
      while (grid.queue.Count() > 0) grid.queue.Pop();
      std::shared_ptr<TriggerResult> result;
      ASSERT_TRUE(module->Execute(merged, result));
      // Execute has already chosen its slot and item here, yet neither the board nor the queue may
      // show it before Apply.
      EXPECT_EQ(Count(grid), "wood_2:1 queue:0") << applied;
      // Whatever slot the result chose now holds stone.
      if (taken) {
        for (int slot = 1; slot < 6; ++slot) grid.Put(slot, "stone_0");
      }
      result->Apply();
      const std::string once = Count(grid);
      result->Apply();
      EXPECT_EQ(Count(grid), once) << applied;
      const bool isBubble = std::dynamic_pointer_cast<BubbleBonusTriggerResult>(result) != nullptr;
      // The coin is queued although its group leaves sendToQueueIfFull off. That flag concerns
      // units that find no free slot when the result is computed; a slot lost between Execute and
      // Apply always sends its item to the queue.
      EXPECT_EQ(once, !taken     ? applied
                      : isBubble ? "stone_0:5 wood_2:1 queue:0"
                                 : "stone_0:5 wood_2:1 queue:1")
          << applied << (taken ? " with its slot taken" : "");
    }
  }
}

// A generator's bonus property on a tap: `taps` uses before this one, on a board whose free slots
// (besides the output's) number `freeSlots`.
struct TapBonusCase {
  const char* name;
  // Called after the test has set its usual values, so a case changes only the field it is about.
  std::function<void(GeneratorBonusProperty&)> property;
  int taps;
  int freeSlots;
  // Items to be queued count as bonus items but have no slot, so a full board with addToQueue
  // gives 0 slots and 1 item.
  int bonusSlots, bonusItems;
  const char* after;
};

// The generator's own wood_0 appears in each expected board: whatever happens to the bonus, the
// regular output still comes out.
const TapBonusCase TAP_CASES[] = {
    {"DropsIntoAnotherFreeSlot", [](GeneratorBonusProperty&) {}, 1, 4, 1, 1, "gem:1 tree:1 wood_0:1 queue:0"},
    {"NotBeforeEnoughTaps", [](GeneratorBonusProperty&) {}, 0, 4, 0, 0, "tree:1 wood_0:1 queue:0"},
    {"NeverAtZeroChance", [](GeneratorBonusProperty& p) { p.chanceToSpawn = 0; }, 1, 4, 0, 0,
     "tree:1 wood_0:1 queue:0"},
    {"AutomaticOutputOnly", [](GeneratorBonusProperty& p) { p.applyToAutoGenerator = true; }, 1, 4, 0, 0,
     "tree:1 wood_0:1 queue:0"},
    {"QueuedOnAFullBoardWhenAsked", [](GeneratorBonusProperty& p) { p.addToQueue = true; }, 1, 0, 0, 1,
     "stone_0:4 tree:1 wood_0:1 queue:1"},
    {"LostOnAFullBoardOtherwise", [](GeneratorBonusProperty&) {}, 1, 0, 0, 0,
     "stone_0:4 tree:1 wood_0:1 queue:0"},
};

class TapBonus : public ::testing::TestWithParam<TapBonusCase> {};

TEST_P(TapBonus, DropsTheGeneratorsBonusBesidesItsOutput) {
  const TapBonusCase& c = GetParam();
  testing::ChainGrid grid;
  grid.Add("gem", "gem", 0);
  auto tree = grid.Add("tree", "tree", 0);
  tree->sequenceDefinition = "wood_0:1";
  auto& property = tree->AddCustomProperty<GeneratorBonusProperty>();
  property.bonusItemsDropTable = {{"gem", 1}};
  property.chanceToSpawn = 1;
  property.tapsBeforeChanceToSpawn = 1;
  c.property(property);
  grid.engine.TriggerProcessorCollection().AddModule<GeneratorModule>(grid.engine);
  // The component's index stands for the taps already made. With tapsBeforeChanceToSpawn at 1,
  // index 0 is too early for a bonus and index 1 is enough.
  grid.Put(4, "tree")->AddComponent<GeneratorComponent>().index = c.taps;
  // Slot 1 is nearest the generator and takes its output; the others fill from the end.
  for (int slot : {5, 3, 2, 0}) {
    // The subtracted one is slot 1, kept for the output. With the tree placed, 5 slots are free:
    // freeSlots 4 adds no stone, while 0 adds four and leaves only slot 1.
    if (grid.inventory.FreeSlotsAmount() - 1 > c.freeSlots) grid.Put(slot, "stone_0");
  }

  auto result = std::dynamic_pointer_cast<GeneratorTriggerResult>(
      grid.engine.TriggerProcessorCollection().Process(grid.At(4)));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->CanSpawn());
  EXPECT_EQ(result->BonusSlots().size(), static_cast<std::size_t>(c.bonusSlots));
  EXPECT_EQ(result->BonusItems().size(), static_cast<std::size_t>(c.bonusItems));
  // Checked before Apply, while both are still plans: a bonus aimed at the output's slot would
  // compete with the output for it.
  for (const auto& slot : result->BonusSlots()) EXPECT_NE(slot, result->Slot());
  result->Apply();
  EXPECT_EQ(Count(grid), c.after);
  for (const auto& slot : result->BonusSlots()) EXPECT_EQ(slot->Item()->TemplateId(), "gem");
}

INSTANTIATE_TEST_SUITE_P(Cases, TapBonus, ::testing::ValuesIn(TAP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin
