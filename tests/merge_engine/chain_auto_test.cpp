// The automatic chain, stepped on the fake clock: time locks open, bubbles pop, automatic generators
// produce.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/bubble_timeout_pop_module.h"
#include "merge_engine/modules/check_time_lock_module.h"
#include "merge_engine/results/generator_trigger_result.h"

namespace hollin {
namespace {

// Sends single items through the automatic module chain at a fixed time and checks both the result
// and the board after it. Process hands back a result or null, and the tests call Apply to carry
// it out. The table cases share a grid with the time lock, bubble and generator modules, added in
// that order. The generator test builds its own 3×3 board with just the module it needs, and steps
// the clock between productions.
constexpr int64_t NOW = 1'700'000'000;

// Opens and Pops both require a result. Opens also requires that the lock component is gone.
enum class Expect { Nothing, Opens, Pops };

struct AutoCase {
  const char* name;
  std::function<void(MergeItem&)> setup;  // on the wood_1 in slot 0
  Expect expect;
  // The expected board, with slots separated by bars: "wood_1|||||" is six slots with only the
  // first filled.
  const char* after;
};

void LockUntil(MergeItem& item, int64_t unixSeconds, bool unlocking = true) {
  auto& lock = item.AddComponent<TimeLockComponent>();
  // Time locks store milliseconds, while bubbles store seconds, so only this helper scales its
  // argument.
  lock.unlockingAtTimestamp = unixSeconds * 1000;
  lock.isUnlocking = unlocking;
}
BubbleComponent& BubbleUntil(MergeItem& item, int64_t unixSeconds) {
  auto& bubble = item.AddComponent<BubbleComponent>();
  bubble.timerEndTimestamp = unixSeconds;
  return bubble;
}

// Both timers are inclusive: at NOW they fire, and at NOW + 1 they wait. The cases that must stay
// put use NOW - 10, so the time has already run out and only the flag or the block can be holding
// the item back.
const AutoCase CASES[] = {
    {"TimeLockOpensAtItsTime", [](MergeItem& i) { LockUntil(i, NOW); }, Expect::Opens, "wood_1|||||"},
    {"TimeLockWaitsBeforeItsTime", [](MergeItem& i) { LockUntil(i, NOW + 1); }, Expect::Nothing,
     "wood_1|||||"},
    {"TimeLockThatIsNotUnlockingStays", [](MergeItem& i) { LockUntil(i, NOW - 10, false); }, Expect::Nothing,
     "wood_1|||||"},
    {"BlockedTimeLockStays",
     [](MergeItem& i) {
       LockUntil(i, NOW - 10);
       i.AddComponent<BlockedComponent>();
     },
     Expect::Nothing, "wood_1|||||"},
    {"BubblePopsWhenItsTimeEnds", [](MergeItem& i) { BubbleUntil(i, NOW); }, Expect::Pops, "bubble_pop|||||"},
    {"BubbleWaitsBeforeItsEnd", [](MergeItem& i) { BubbleUntil(i, NOW + 1); }, Expect::Nothing,
     "wood_1|||||"},
    {"BubbleBeingOpenedNeverPops", [](MergeItem& i) { BubbleUntil(i, NOW - 10).SetManuallyOpening(true); },
     Expect::Nothing, "wood_1|||||"},
    {"PlainItemsGiveNothing", [](MergeItem&) {}, Expect::Nothing, "wood_1|||||"},
};

class AutoGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.clock->SetUnixSeconds(NOW);
    // The pop module is given this template id below, and a popped bubble leaves that item in its
    // slot.
    grid.Add("bubble_pop", "bubble_pop", 0);
    auto& chain = grid.engine.AutoProcessorCollection();
    chain.AddModule<CheckTimeLockModule>();
    chain.AddModule<BubbleTimeoutPopModule>(grid.engine, "bubble_pop");
    chain.AddModule<AutoGeneratorModule>(grid.engine);
    grid.engine.SeedRandom(3);
  }
  testing::ChainGrid grid;
};

class AutoChain : public AutoGrid, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoChain, RunsTheFirstApplicableModule) {
  const AutoCase& c = GetParam();
  MergeItemPtr item = grid.Put(0, "wood_1");
  c.setup(*item);
  auto result = grid.engine.AutoProcessorCollection().Process(item);
  ASSERT_EQ(result != nullptr, c.expect != Expect::Nothing);
  if (result != nullptr) result->Apply();
  EXPECT_EQ(grid.Board(), c.after);
  // Opening a lock leaves the same item in its slot, so the board text cannot show the change and
  // the component has to be checked.
  if (c.expect == Expect::Opens) {
    EXPECT_FALSE(item->HasComponent<TimeLockComponent>());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoChain, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A 3×3 board with the generator in the corner: slots 1, 3 and 4 are within radius 1.
TEST(AutoChainGenerator, ProducesWithinItsRadiusAndWaitsForItsCooldown) {
  testing::ChainGrid grid(9, 3);
  grid.clock->SetUnixSeconds(NOW);
  grid.engine.AutoProcessorCollection().AddModule<AutoGeneratorModule>(grid.engine);
  grid.engine.SeedRandom(11);
  auto config = grid.Add("hive", "hive", 0);
  config->autoGeneratorSequenceDefinition = "wood_0:1";
  config->autoGeneratorCooldownDefinition = "[1:60:0]";
  MergeItemPtr hive = grid.Put(0, "hive");
  hive->AddComponent<AutoGeneratorComponent>();
  auto step = [&] {
    return std::dynamic_pointer_cast<AutoGeneratorTriggerResult>(
        grid.engine.AutoProcessorCollection().Process(hive));
  };

  // Three rounds fill the three slots within reach. The order is random, so each round only checks
  // that the slot is one of them.
  for (int produced = 0; produced < 3; ++produced) {
    auto result = step();
    ASSERT_TRUE(result->CanSpawn()) << produced;
    ASSERT_EQ(result->Slots().size(), 1u);
    int index = result->Slots()[0]->Index();
    EXPECT_TRUE(index == 1 || index == 3 || index == 4) << index;
    result->Apply();
    // An item on cooldown still gets a result, but one that cannot spawn. Moving the clock on by
    // 60 seconds makes the next round possible.
    EXPECT_FALSE(step()->CanSpawn()) << "cooldown after production " << produced;
    grid.clock->AdvanceSeconds(60);
  }
  EXPECT_EQ(grid.Board(), "hive|wood_0||wood_0|wood_0||||");
  // The clock has already moved past the last cooldown, so only space is lacking: slots 2 and 5 to
  // 8 are empty but out of reach.
  EXPECT_FALSE(step()->CanSpawn()) << "nothing free within reach";
}

}  // namespace
}  // namespace hollin
