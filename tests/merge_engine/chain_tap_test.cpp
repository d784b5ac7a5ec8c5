// The tap chain: a generator in slot 4 of a 3×2 board (its nearest free slot is 1), and consumables.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/modules/consumable_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/results/consumable_trigger_result.h"
#include "merge_engine/results/generator_trigger_result.h"

namespace hollin {
namespace {

// Taps generators and consumables and checks the board, the energy and the stored component state.
// The fixture registers the consumable and generator modules and adds the tree config before each
// test; a test then adjusts that config, places the items it needs and asks the trigger chain for
// a result. The table covers single taps under different energy and board conditions. The plain
// tests cover what spans several taps, such as the cooldown and the order of draws, and how a
// consumable charges matching generators.
std::shared_ptr<MergeItemConfig> AddGenerator(testing::ChainGrid& g) {
  auto config = g.Add("tree", "tree", 0);
  config->sequenceDefinition = "wood_0:1";
  config->costEnergy = true;
  config->cooldownDefinition = "[1:3600:0]";
  g.Add("stump", "stump", 0);
  return config;
}

struct TapCase {
  const char* name;
  std::function<void(testing::ChainGrid&)> setup;  // after the generator is configured, before it is placed
  bool canSpawn;
  const char* after;
  // The grid starts with 100 energy, so 99 means one paid tap and 100 an untouched store.
  int energyAfter;
};

// Consumes exactly what is there, so the result is 0 whatever the starting amount.
void Empty(testing::ChainGrid& g) {
  g.energy.ConsumeEnergy(g.energy.currentEnergy());
}

const TapCase CASES[] = {
    {"ProducesIntoTheNearestSlotForOneEnergy", [](testing::ChainGrid&) {}, true, "|wood_0|||tree|", 99},
    {"UsedUpTurnsIntoItsFollowUp",
     [](testing::ChainGrid& g) {
       // One draw uses the tree up. The stump is already among the configs from AddGenerator, so
       // it can be named here.
       g.Config("tree")->drawAmount = "1";
       g.Config("tree")->AddCustomProperty<TransformsIntoItemProperty>().transformsIntoId = "stump";
     },
     true, "|wood_0|||stump|", 99},
    {"UsedUpWithoutFollowUpDespawns", [](testing::ChainGrid& g) { g.Config("tree")->drawAmount = "1"; }, true,
     "|wood_0||||", 99},
    {"NeverProducesAtZeroEnergy", Empty, false, "||||tree|", 0},
    {"InfiniteEnergyProducesAtZero",
     [](testing::ChainGrid& g) {
       // The infinite time does not refill the store: the tap succeeds and the energy still reads
       // 0.
       Empty(g);
       g.energy.AddInfiniteEnergyTime(600);
     },
     true, "|wood_0|||tree|", 0},
    {"FreeGeneratorsIgnoreEnergy",
     [](testing::ChainGrid& g) {
       Empty(g);
       g.Config("tree")->costEnergy = false;
     },
     true, "|wood_0|||tree|", 0},
    {"RandomDrawsStillGoToTheNearestSlot",
     [](testing::ChainGrid& g) {
       // The sequence has one entry, so the draw is wood_0 either way and the row is only about
       // the slot. With slot 1 taken, slot 3 next to the tree is used.
       g.Config("tree")->spawnRandomly = true;
       g.Put(1, "stone_0");
     },
     true, "|stone_0||wood_0|tree|", 99},
    {"NothingOnAFullBoard", [](testing::ChainGrid& g) { g.Fill("stone_0"); }, false,
     "stone_0|stone_0|stone_0|stone_0|tree|stone_0", 100},
};

class TapGrid : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so config changes and spent energy
  // never carry over.
  void SetUp() override {
    grid.engine.TriggerProcessorCollection().AddModule<ConsumableModule>(grid.engine);
    grid.engine.TriggerProcessorCollection().AddModule<GeneratorModule>(grid.engine);
    AddGenerator(grid);
  }
  testing::ChainGrid grid;
};

// Adds the row parameter to the shared fixture, while the plain tests below use TapGrid without
// one.
class TapChain : public TapGrid, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapChain, UsesTheGenerator) {
  const TapCase& c = GetParam();
  c.setup(grid);
  // On the full-board row Fill has put stone_0 here as well; the tree replaces it and no slot is
  // free.
  grid.Put(4, "tree")->AddComponent<GeneratorComponent>();
  auto result = std::dynamic_pointer_cast<GeneratorTriggerResult>(
      grid.engine.TriggerProcessorCollection().Process(grid.At(4)));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->CanSpawn(), c.canSpawn);
  // Applied even when nothing can spawn, which must leave board and energy as they were.
  result->Apply();
  EXPECT_EQ(grid.Board(), c.after);
  EXPECT_EQ(grid.energy.currentEnergy(), c.energyAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapChain, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapGrid, TheStoredCooldownRefusesTheNextTapUntilItEnds) {
  grid.Config("tree")->sequenceDefinition = "wood_0:1,stone_0:1";
  MergeItemPtr tree = grid.Put(4, "tree");
  tree->AddComponent<GeneratorComponent>();
  // Only asks the chain. The caller decides whether to apply, so a refused tap can be examined
  // without side effects.
  auto tap = [&] {
    return std::dynamic_pointer_cast<GeneratorTriggerResult>(
        grid.engine.TriggerProcessorCollection().Process(tree));
  };
  tap()->Apply();
  EXPECT_EQ(tree->GetComponent<GeneratorComponent>()->index, 1);
  // The cooldown began with the applied tap: at 3599 seconds the tap is still refused, and at 3600
  // it is allowed again.
  grid.clock->AdvanceSeconds(3599);
  EXPECT_FALSE(tap()->CanSpawn());
  grid.clock->AdvanceSeconds(1);
  auto second = tap();
  ASSERT_TRUE(second->CanSpawn());
  EXPECT_EQ(second->SpawnedItem().templateId, "stone_0") << "the draw index walks the sequence";
}

TEST_F(TapGrid, RandomSpawningDrawsAnyPositionOfTheSequenceInsteadOfTheNext) {
  grid.Config("tree")->sequenceDefinition = "wood_0:1,stone_0:1";
  grid.Config("tree")->cooldownDefinition = "";
  MergeItemPtr tree = grid.Put(4, "tree");
  tree->AddComponent<GeneratorComponent>();
  auto draws = [&] {
    std::string drawn;
    for (int i = 0; i < 16; ++i) {
      auto result = std::dynamic_pointer_cast<GeneratorTriggerResult>(
          grid.engine.TriggerProcessorCollection().Process(tree));
      drawn += result->SpawnedItem().templateId == "wood_0" ? 'w' : 's';
      // The index grows without a product being placed, so sixteen draws fit on a board with five
      // free slots.
      tree->GetComponent<GeneratorComponent>()->index += 1;  // as Apply does, without filling the board
    }
    return drawn;
  };
  // The index wraps around the two entries: 0 gives wood, 1 stone, 2 wood again.
  EXPECT_EQ(draws(), "wswswswswswswsws");
  grid.Config("tree")->spawnRandomly = true;
  // The index is now 16, which is even, so drawing in order would repeat the same string. A
  // different string therefore shows that the order was dropped.
  const std::string random = draws();
  EXPECT_NE(random, "wswswswswswswsws");
  // Together with the next check this rules out a draw stuck on one position.
  EXPECT_NE(random.find('w'), std::string::npos);
  EXPECT_NE(random.find('s'), std::string::npos);
}

TEST_F(TapGrid, AConsumableChargesOnlyTheGeneratorsOfItsType) {
  auto gem = grid.Add("gem", "gem", 0);
  gem->consumableType = "crystal";
  gem->consumableValue = 3;
  for (const char* id : {"crystal", "other"}) {
    // Both mines share a family, so they get different tiers: 0 for crystal and 1 for other.
    grid.Add(std::string("mine_") + id, "mine", id[0] == 'c' ? 0 : 1)
        ->AddCustomProperty<ConsumableChargedGeneratorProperty>()
        .consumableId = id;
  }
  grid.Put(0, "gem")->AddComponent<ConsumableComponent>();
  // Starts at 2 and the gem is worth 3, so 5 is expected. This shows that the charge is added and
  // does not replace the old amount.
  grid.Put(1, "mine_crystal")->AddComponent<ConsumableChargedGeneratorComponent>().consumableAmount = 2;
  grid.Put(2, "mine_other")->AddComponent<ConsumableChargedGeneratorComponent>();

  auto result = std::dynamic_pointer_cast<ConsumableTriggerResult>(
      grid.engine.TriggerProcessorCollection().Process(grid.At(0)));
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->CanConsume());
  EXPECT_EQ(result->ConsumableType(), "crystal");
  result->Apply();
  EXPECT_EQ(grid.Board(), "|mine_crystal|mine_other|||");
  EXPECT_EQ(grid.At(1)->GetComponent<ConsumableChargedGeneratorComponent>()->consumableAmount, 5);
  EXPECT_EQ(grid.At(2)->GetComponent<ConsumableChargedGeneratorComponent>()->consumableAmount, 0);
}

TEST_F(TapGrid, AnItemNoModuleTakesGivesNoResult) {
  // Here an item without a taker gives null, unlike the merge chain, which answers with an Invalid
  // result.
  EXPECT_EQ(grid.engine.TriggerProcessorCollection().Process(grid.Put(0, "wood_0")), nullptr);
}

}  // namespace
}  // namespace hollin
