// Every chain computes its result without touching the board, and Apply performs the change once.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/unmerge_booster_property.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/check_time_lock_module.h"
#include "merge_engine/modules/consumable_charged_generator_module.h"
#include "merge_engine/modules/consumable_module.h"
#include "merge_engine/modules/energy_regeneration_booster_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/merge_two_cross_family_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/move_module.h"
#include "merge_engine/modules/time_skip_module.h"
#include "merge_engine/modules/transform_booster_module.h"
#include "merge_engine/modules/unmerge_booster_module.h"

namespace hollin {
namespace {

// A charged generator in slot 4 with its starting charge.
void AddGrill(testing::ChainGrid& g, bool passive) {
  auto config = g.Add("grill", "grill", 0);
  // Both sequences are set so that one helper serves the tapped and the passive row.
  config->sequenceDefinition = "wood_0:1";
  config->autoGeneratorSequenceDefinition = "wood_0:1";
  auto& property = config->AddCustomProperty<ConsumableChargedGeneratorProperty>();
  property.amountForRechargeCycle = 1;
  // One charge is enough for a single production, so the grill can act at once without being fed a
  // consumable.
  property.startingCharges = 1;
  // Has to agree with the flag the row passes to ConsumableChargedGeneratorModule: both false for
  // the tap, both true for the passive row.
  property.isPassiveGenerator = passive;
  g.Put(4, "grill")->AddComponent<ConsumableChargedGeneratorComponent>();
}

// A single-use booster in slot 0.
void AddBooster(testing::ChainGrid& g, const char* type, const char* value) {
  auto config = g.Add("booster", "booster", 0);
  // The type string is what differs between the booster rows; each registers only the module meant
  // for its type.
  config->boosterType = type;
  config->boosterValue = value;
  g.Put(0, "booster");
}

// Passes on whatever the chain returns, null included; the test body checks for that.
std::shared_ptr<TriggerResult> TapSlot(testing::ChainGrid& g, int slot) {
  return g.engine.TriggerProcessorCollection().Process(g.At(slot));
}

// Setup and process are separate functions so that the test can take a snapshot between them. If
// setup also asked the chain, a change made by Process would already be part of the starting
// state.
struct DeferredCase {
  const char* name;
  // Adds the chain's module and the items.
  std::function<void(testing::ChainGrid&)> setup;
  // Asks the chain.
  std::function<std::shared_ptr<TriggerResult>(testing::ChainGrid&)> process;
};

// Each row registers a single module, so the result comes from the module under test and no other
// can step in.
const DeferredCase CASES[] = {
    {"Merge",
     [](testing::ChainGrid& g) {
       g.engine.MergeProcessorCollection().AddModule<MergeTwoModule>(g.engine);
       g.Put(0, "wood_0");
       g.Put(1, "wood_0");
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       // The merge result is returned as its TriggerResult base, which lets one test body handle
       // merges, moves, taps and automatic production alike.
       return g.engine.MergeProcessorCollection().Process(g.At(0), g.At(1));
     }},
    {"Move",
     [](testing::ChainGrid& g) {
       g.engine.MoveProcessorCollection().AddModule<MoveModule>();
       g.Put(0, "wood_0");
       // Two occupied slots make this a swap, the sharpest check on a repeated Apply: swapping
       // again would put both items back, and the comparison with the first outcome would fail.
       g.Put(1, "stone_0");
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.MoveProcessorCollection().Process(g.Slot(0), g.Slot(1));
     }},
    {"Unmerge",
     [](testing::ChainGrid& g) {
       g.engine.MoveProcessorCollection().AddModule<UnmergeBoosterModule>(g.engine);
       g.Add("unmerger", "unmerger", 0)->AddCustomProperty<UnmergeBoosterProperty>();
       g.Put(0, "unmerger");
       // A tier 2 item could be split again after becoming wood_1, so a repeated Apply would have
       // something to act on.
       g.Put(4, "wood_2");
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.MoveProcessorCollection().Process(g.Slot(0), g.Slot(4));
     }},
    {"Generator",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<GeneratorModule>(g.engine);
       auto config = g.Add("tree", "tree", 0);
       config->sequenceDefinition = "wood_0:1";
       // Snapshot includes the energy, so a charge taken by Process, or taken twice by Apply,
       // shows up even if the slots look right.
       config->costEnergy = true;
       g.Fill("stone_0");
       // Fill takes all six slots, this frees slot 2, and the tree then replaces the stone in slot
       // 4. That leaves exactly one place for the product.
       g.Slot(2)->Clear();
       g.Put(4, "tree")->AddComponent<GeneratorComponent>();
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.TriggerProcessorCollection().Process(g.At(4));
     }},
    {"Consumable",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<ConsumableModule>(g.engine);
       // No generator on this board takes the crystal, so what changes is the gem leaving its
       // slot.
       g.Add("gem", "gem", 0)->consumableType = "crystal";
       g.Put(3, "gem")->AddComponent<ConsumableComponent>();
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.TriggerProcessorCollection().Process(g.At(3));
     }},
    {"AutoGenerator",
     [](testing::ChainGrid& g) {
       // Automatic producers run through their own collection, so the module is added there and
       // not to the trigger collection.
       g.engine.AutoProcessorCollection().AddModule<AutoGeneratorModule>(g.engine);
       g.Add("hive", "hive", 0)->autoGeneratorSequenceDefinition = "wood_0:1";
       g.Put(0, "hive")->AddComponent<AutoGeneratorComponent>();
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.AutoProcessorCollection().Process(g.At(0));
     }},
    {"CrossFamilyMerge",
     [](testing::ChainGrid& g) {
       g.engine.MergeProcessorCollection().AddModule<MergeTwoCrossFamilyModule>(g.engine);
       // Names a template the grid already seeds, so no extra config is needed. As wood_2 is the
       // top tier, the merge can only come from this id.
       g.Config("wood_2")->crossFamilyMergeId = "stone_0";
       g.Put(0, "wood_2");
       g.Put(1, "wood_2");
     },
     [](testing::ChainGrid& g) -> std::shared_ptr<TriggerResult> {
       return g.engine.MergeProcessorCollection().Process(g.At(0), g.At(1));
     }},
    {"ChargedGeneratorTap",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<ConsumableChargedGeneratorModule>(g.engine, false);
       AddGrill(g, false);
     },
     [](testing::ChainGrid& g) { return TapSlot(g, 4); }},
    {"ChargedGeneratorPassive",
     [](testing::ChainGrid& g) {
       g.engine.AutoProcessorCollection().AddModule<ConsumableChargedGeneratorModule>(g.engine, true);
       AddGrill(g, true);
     },
     [](testing::ChainGrid& g) { return g.engine.AutoProcessorCollection().Process(g.At(4)); }},
    {"TimeSkip",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<TimeSkipModule>(g.engine);
       AddBooster(g, "timeskip", "60");
       g.Add("chest", "chest", 0);
       // The lock starts at the fake clock's current time, so it is running when the booster is
       // tapped. Snapshot holds only template ids, queue length and energy, so the remaining lock
       // time is not part of what this row compares.
       g.Put(1, "chest")
           ->AddComponent<TimeLockComponent>()
           .StartUnlocking(g.clock->GetTime().ToUnixTimeMilliseconds(), 600);
     },
     [](testing::ChainGrid& g) { return TapSlot(g, 0); }},
    {"EnergyRegenerationBooster",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<EnergyRegenerationBoosterModule>(g.engine);
       AddBooster(g, "energyregenerationbooster", "2:600");
     },
     [](testing::ChainGrid& g) { return TapSlot(g, 0); }},
    {"TransformBooster",
     [](testing::ChainGrid& g) {
       g.engine.TriggerProcessorCollection().AddModule<TransformBoosterModule>(g.engine);
       AddBooster(g, "upgrade_booster", "");
       // The only item on the board besides the booster, so there is just one candidate to
       // transform.
       g.Put(1, "wood_0");
     },
     [](testing::ChainGrid& g) { return TapSlot(g, 0); }},
};

class DeferredResult : public ::testing::TestWithParam<DeferredCase> {};

TEST_P(DeferredResult, ProcessNeverChangesTheBoardAndApplyChangesItOnce) {
  testing::ChainGrid grid;
  // A fixed seed makes a random draw in a module come out the same on every run.
  grid.engine.SeedRandom(5);
  GetParam().setup(grid);
  // Taken after setup, so placing the items does not count as a change.
  const auto before = grid.Snapshot();
  auto result = GetParam().process(grid);
  // Null would mean that no module took the item, and the row would then test nothing.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(grid.Snapshot(), before) << "Process changed the board";
  // The flag must still be down after Process and goes up with the first Apply below.
  EXPECT_FALSE(result->IsApplied());

  result->Apply();
  auto once = grid.Snapshot();
  // Without this check a result whose Apply does nothing would pass, because the state before,
  // after one Apply and after two would all be equal.
  EXPECT_NE(once, before) << "Apply changed nothing";
  EXPECT_TRUE(result->IsApplied());
  // The caller may call Apply again on the same result. It must be a no-op, or items and energy
  // would be spent twice.
  result->Apply();
  EXPECT_EQ(grid.Snapshot(), once) << "a second Apply changed the board";
}

INSTANTIATE_TEST_SUITE_P(Chains, DeferredResult, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hollin
