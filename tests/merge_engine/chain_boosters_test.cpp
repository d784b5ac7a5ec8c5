// The tap boosters: time skip, energy regeneration and transform.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/modules/energy_regeneration_booster_module.h"
#include "merge_engine/modules/time_skip_module.h"
#include "merge_engine/modules/transform_booster_module.h"
#include "merge_engine/results/energy_regeneration_booster_trigger_result.h"
#include "merge_engine/results/time_skip_trigger_result.h"
#include "merge_engine/results/transform_booster_trigger_result.h"

namespace hollin {
namespace {

// Shared by the generator configurations and by CooldownLeft, so the remaining time is worked out
// with the same definition the generator runs on. The tests rely on its 3600 seconds.
constexpr const char* HOUR_COOLDOWN = "[1:3600:0]";

class Boosters : public ::testing::Test {
 protected:
  explicit Boosters(int size = 6, int columns = 3) : grid(size, columns) {}
  // Tap only finds a booster's module if it was registered here. A derived fixture that overrides
  // SetUp has to call this one first.
  void SetUp() override {
    auto& tap = grid.engine.TriggerProcessorCollection();
    tap.AddModule<TimeSkipModule>(grid.engine);
    tap.AddModule<EnergyRegenerationBoosterModule>(grid.engine);
    tap.AddModule<TransformBoosterModule>(grid.engine);
  }

  // A booster of that type and value in `slot` (its template id is "type:value").
  MergeItemPtr Booster(int slot, const std::string& type, const std::string& value = "") {
    const std::string id = type + ":" + value;
    // Registers each type and value pair once, so a test can place the same booster twice.
    // Different values get different ids and can't overwrite each other's configuration.
    if (grid.Config(id) == nullptr) {
      auto config = grid.Add(id, id, 0);
      config->boosterType = type;
      config->boosterValue = value;
    }
    // Replaces whatever the slot held, which lets a loop reuse slot 0 for one booster after
    // another.
    return grid.Put(slot, id);
  }
  template <class Result>
  std::shared_ptr<Result> Tap(const MergeItemPtr& item) {
    // Computes the result without applying it. Null means either that no module applied or that
    // the result is of another type, so tests that dereference it directly expect exactly this
    // type.
    return std::dynamic_pointer_cast<Result>(grid.engine.TriggerProcessorCollection().Process(item));
  }
  // Read from the grid's own clock, which stands still unless a test advances it. Exact
  // comparisons of timestamps depend on that.
  int64_t Now() const { return grid.clock->GetTime().ToUnixTimeSeconds(); }

  testing::ChainGrid grid;
};

// A generator in slot 1 whose hour-long tap cooldown has just started.
MergeItemPtr CoolingGenerator(testing::ChainGrid& g, int64_t now) {
  auto config = g.Add("tree", "tree", 0);
  config->sequenceDefinition = "wood_0:1";
  config->cooldownDefinition = HOUR_COOLDOWN;
  MergeItemPtr tree = g.Put(1, "tree");
  // The second value is the end of the cooldown, one hour after `now`. It is set by hand, so no
  // tap has to be made first.
  tree->AddComponent<GeneratorComponent>().cooldownData = {1, now + 3600, 0, now};
  return tree;
}

// Asks the cooldown itself for the remaining time instead of subtracting timestamps, so a
// generator that is ready reports 0 rather than a negative number.
int64_t CooldownLeft(testing::ChainGrid& g, const MergeItemPtr& tree, int64_t now) {
  return g.engine.SubModules()
      .GetSubModuleInstance<ActionCooldown>("defaultCooldown", HOUR_COOLDOWN)
      .NextActivationIn(tree->GetComponent<GeneratorComponent>()->cooldownData, now)
      .seconds;
}

struct SkipCase {
  const char* name;
  // Runs once the booster and the cooling generator are on the board, just before the tap, so it
  // can change the configuration as well as the item.
  std::function<void(testing::ChainGrid&, const MergeItemPtr& tree)> setup;
  bool affected;
  int64_t cooldownLeftAfter;
};

// The booster skips 1800 seconds: 3600 - 1800 leaves 1800. In the untouched cases the full 3600
// remains, or 0 when the cooldown data was cleared.
const SkipCase SKIP_CASES[] = {
    {"ARunningCooldownIsShortened", [](testing::ChainGrid&, const MergeItemPtr&) {}, true, 1800},
    {"AnIgnoringGeneratorIsLeftAlone",
     [](testing::ChainGrid& g, const MergeItemPtr&) { g.Config("tree")->generatorIgnoreTimeSkip = true; },
     false, 3600},
    {"ABlockedGeneratorIsLeftAlone",
     [](testing::ChainGrid&, const MergeItemPtr& tree) { tree->AddComponent<BlockedComponent>(); }, false,
     3600},
    {"AReadyGeneratorHasNothingToSkip",
     [](testing::ChainGrid&, const MergeItemPtr& tree) {
       tree->GetComponent<GeneratorComponent>()->cooldownData = {};
     },
     false, 0},
};

class TimeSkip : public Boosters, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TimeSkip, MovesWaitingCooldownsAhead) {
  const SkipCase& c = GetParam();
  MergeItemPtr booster = Booster(0, "timeskip", "1800");
  MergeItemPtr tree = CoolingGenerator(grid, Now());
  c.setup(grid, tree);
  auto result = Tap<TimeSkipTriggerResult>(booster);
  // A tap that can skip nothing still gives a time skip result; only CanApplyTimeSkip tells the
  // two apart.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->CanApplyTimeSkip(), c.affected);
  EXPECT_EQ(result->AffectedInventorySlots(),
            c.affected ? std::vector<InventorySlotPtr>{grid.Slot(1)} : std::vector<InventorySlotPtr>{});
  result->Apply();
  EXPECT_EQ(CooldownLeft(grid, tree, Now()), c.cooldownLeftAfter);
  EXPECT_EQ(grid.At(0) == nullptr, c.affected) << "the booster is used only when it had an effect";
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeSkip, ::testing::ValuesIn(SKIP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boosters, TimeSkipShortensRunningTimeLocksAndAutomaticCooldowns) {
  MergeItemPtr booster = Booster(0, "timeskip", "1800");
  grid.Add("chest", "chest", 0);
  auto& running = grid.Put(2, "chest")->AddComponent<TimeLockComponent>();
  // The start is passed in milliseconds but the duration in seconds, hence the factor of 1000 on
  // the first argument only.
  running.StartUnlocking(Now() * 1000, 3600);
  grid.Put(3, "chest")->AddComponent<TimeLockComponent>();  // not started: nothing to skip
  auto hive = grid.Add("hive", "hive", 0);
  hive->autoGeneratorSequenceDefinition = "wood_0:1";
  hive->autoGeneratorCooldownDefinition = HOUR_COOLDOWN;
  grid.Put(5, "hive")->AddComponent<AutoGeneratorComponent>().cooldownData = {1, Now() + 600, 0, Now()};

  auto result = Tap<TimeSkipTriggerResult>(booster);
  ASSERT_NE(result, nullptr);
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  // Slot 3 is missing because its lock was never started.
  EXPECT_EQ(result->AffectedInventorySlots(), (std::vector<InventorySlotPtr>{grid.Slot(2), grid.Slot(5)}));
  result->Apply();
  EXPECT_EQ(running.SecondsLeft(), 1800);
  // The end is moved by the full 1800 seconds even when less was left: 600 - 1800 puts it 1200
  // seconds in the past, not at the present moment.
  EXPECT_EQ(grid.At(5)->GetComponent<AutoGeneratorComponent>()->cooldownData.cooldownEndTimestamp,
            Now() - 1200);
}

TEST_F(Boosters, ABoosterWithChargesLosesOneChargePerUse) {
  MergeItemPtr booster = Booster(0, "timeskip", "60");
  booster->AddComponent<ItemWithChargesComponent>().chargesLeft = 2;
  MergeItemPtr tree = CoolingGenerator(grid, Now());
  Tap<TimeSkipTriggerResult>(booster)->Apply();
  EXPECT_EQ(booster->GetComponent<ItemWithChargesComponent>()->chargesLeft, 1);
  EXPECT_EQ(grid.At(0), booster);
  // Each use needs a new Tap. This one spends the last charge and so clears the slot; two skips of
  // 60 seconds leave 3600 - 120 = 3480.
  Tap<TimeSkipTriggerResult>(booster)->Apply();
  EXPECT_EQ(grid.At(0), nullptr);
  EXPECT_EQ(CooldownLeft(grid, tree, Now()), 3480);
}

TEST_F(Boosters, EnergyRegenerationRunsAtTheBoostersRateForItsDuration) {
  // Empties the energy so that what is counted later comes from regeneration alone.
  grid.energy.ConsumeEnergy(100);
  MergeItemPtr first = Booster(0, "energyregenerationbooster", "2:600");
  auto result = Tap<EnergyRegenerationBoosterTriggerResult>(first);
  ASSERT_NE(result, nullptr);
  result->Apply();
  EXPECT_EQ(grid.At(0), nullptr);
  grid.clock->AdvanceSeconds(10);
  grid.energy.RefreshCoolDown();
  // The value "2:600" means one energy per 2 seconds for 600 seconds, so 10 seconds give 5.
  EXPECT_EQ(grid.energy.currentEnergy(), 5) << "one energy every 2 s";

  // A second booster adds its whole duration after the first one's end.
  Tap<EnergyRegenerationBoosterTriggerResult>(Booster(1, "energyregenerationbooster", "2:600"))->Apply();
  // The clock is now 10 seconds past the first use, so Now() - 10 is the common start, and two
  // durations of 600 end 1200 seconds after it.
  EXPECT_EQ(grid.energy.GetData().overrideEndTimestamp, Now() - 10 + 1200);
}

TEST_F(Boosters, ABoosterThatLeftTheBoardBeforeApplyGivesNothing) {
  MergeItemPtr booster = Booster(0, "energyregenerationbooster", "2:600");
  auto result = Tap<EnergyRegenerationBoosterTriggerResult>(booster);
  // The result was computed while the booster was there. Apply has to look again, or a booster
  // that is gone would still start its effect; an end timestamp of 0 means none was started.
  grid.Slot(0)->Clear();
  result->Apply();
  EXPECT_EQ(grid.energy.GetData().overrideEndTimestamp, 0);
}

TEST_F(Boosters, EnergyRegenerationWithChargesPerPeriod) {
  auto result =
      Tap<EnergyRegenerationBoosterTriggerResult>(Booster(0, "energyregenerationbooster", "10:3:60"));
  ASSERT_NE(result, nullptr);
  // With three parts the charges stand in the middle: 10 seconds per period, 3 energy each, for 60
  // seconds. The two-part form leaves the charges out.
  EXPECT_EQ(result->CoolDownTime(), 10);
  EXPECT_EQ(result->ChargesPerCoolDownTime(), 3);
  EXPECT_EQ(result->DurationSeconds(), 60);
}

TEST_F(Boosters, ABadBoosterValueIsLoggedAndDoesNothing) {
  struct Bad {
    const char* type;
    const char* value;
  };
  // Covers, for the time skip, a missing, a non-numeric and a negative number; for the energy
  // booster, too few parts, a non-numeric part, a zero duration and too many parts.
  const Bad BAD[] = {{"timeskip", ""},
                     {"timeskip", "soon"},
                     {"timeskip", "-60"},
                     {"energyregenerationbooster", "600"},
                     {"energyregenerationbooster", "a:600"},
                     {"energyregenerationbooster", "2:0"},
                     {"energyregenerationbooster", "1:2:3:4"}};
  // Gives the time skip something to shorten, so doing nothing can only come from the rejected
  // value and not from an idle board.
  CoolingGenerator(grid, Now());
  for (const Bad& bad : BAD) {
    SCOPED_TRACE(std::string(bad.type) + " \"" + bad.value + "\"");
    // Created anew in each pass, so a message about an earlier value can't satisfy the check for
    // this one.
    testing::LogRecorder log;
    MergeItemPtr booster = Booster(0, bad.type, bad.value);
    auto result = grid.engine.TriggerProcessorCollection().Process(booster);
    ASSERT_NE(result, nullptr);
    // typeid looks at the exact dynamic type, so any derived booster result fails here, where a
    // cast to the base would accept it.
    EXPECT_EQ(typeid(*result), typeid(TriggerResult)) << "only an empty result";
    result->Apply();
    EXPECT_EQ(grid.At(0), booster);
    EXPECT_TRUE(log.Mentions(bad.value));
  }
}

// The transform booster in slot 5 of a 4×3 board: its neighbours are slots 0–2, 4, 6 and 8–10.
class TransformBooster : public Boosters {
 protected:
  TransformBooster() : Boosters(12, 4) {}
  void SetUp() override {
    Boosters::SetUp();
    grid.Add("chest", "chest", 0);
    auto forge = grid.Add("forge", "forge", 0);
    // The two wood_0 are never delivered in these tests: the booster turns the forge into a chest
    // without its requirements being met.
    forge->itemRequirements = {{"wood_0", 2}};
    forge->AddCustomProperty<TransformsIntoItemProperty>().transformsIntoId = "chest";
  }
};

TEST_F(TransformBooster, UpgradesAndTransformsItsUsableNeighbours) {
  grid.Put(0, "wood_0");
  grid.Put(1, "wood_2");  // top tier
  grid.Put(2, "forge")->AddComponent<TransformerComponent>();
  grid.Put(3, "wood_0");  // out of reach
  grid.Put(4, "stone_0")->AddComponent<LockedComponent>();
  grid.Put(9, "stone_1");
  MergeItemPtr booster = Booster(5, "upgrade_booster");

  auto result = Tap<TransformBoosterTriggerResult>(booster);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->CanApplyTransformBooster());
  // Upgrades and transformations are listed apart, each in slot order. The top-tier wood_2, the
  // locked stone and the wood_0 out of reach are in neither list.
  EXPECT_EQ(result->UpgradedInventorySlots(), (std::vector<InventorySlotPtr>{grid.Slot(0), grid.Slot(9)}));
  EXPECT_EQ(result->TransformedInventorySlots(), std::vector<InventorySlotPtr>{grid.Slot(2)});
  result->Apply();
  // Twelve slots separated by bars, empty ones blank. Slot 5 is among the blanks because the
  // booster was used up.
  EXPECT_EQ(grid.Board(), "wood_1|wood_2|chest|wood_0|stone_0|||||stone_2||");
}

TEST_F(TransformBooster, NothingToChangeKeepsTheBooster) {
  grid.Put(0, "wood_2");
  MergeItemPtr booster = Booster(5, "upgrade_booster");
  auto result = Tap<TransformBoosterTriggerResult>(booster);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->CanApplyTransformBooster());
  result->Apply();
  EXPECT_EQ(grid.At(5), booster);
}

TEST_F(TransformBooster, ASlotWhoseItemChangedSinceProcessIsLeftAlone) {
  grid.Put(0, "wood_0");
  grid.Put(1, "stone_0");
  auto result = Tap<TransformBoosterTriggerResult>(Booster(5, "upgrade_booster"));
  // Swaps the item after the result was computed for the wood_0. Apply must not push the newcomer
  // on to wood_2, yet it still upgrades slot 1: one stale slot doesn't cancel the others.
  grid.Put(0, "wood_1");
  result->Apply();
  EXPECT_EQ(grid.At(0)->TemplateId(), "wood_1");
  EXPECT_EQ(grid.At(1)->TemplateId(), "stone_1");
}

}  // namespace
}  // namespace hollin
