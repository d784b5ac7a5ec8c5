// The energy tracking module on a signal bus: taps of energy generators counted per template and sent
// in batches of at most 15 generators, on a pause of the app and when the module goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/energy_tracking_module.h"
#include "frame/services/application_lifecycle.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/items/merge_item.h"
#include "tests/app/tracked_events.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// Fires generator signals at an active module and reads what it sends through the tracking hook.
class EnergyTracking : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    Services::Register<SignalBusService>();
    Hook<ITrackingHook>::Set(&tracked);
    // Activation comes last, when the bus and the tracking hook are already in place for the
    // module to use.
    module.Activate();
  }
  void TearDown() override {
    // Deactivating sends any counts that are left, so it has to come before the hook is reset.
    module.Deactivate();
    Hook<ITrackingHook>::Reset();
    GameServicesFixture::TearDown();
  }
  // Fires one tap of a tier 0 generator. The id becomes part of the tracked key, so "axe_2" is
  // reported as "gen_axe_2"; costEnergy false makes it a free tap.
  void Use(const std::string& id, bool costEnergy = true) {
    Bus().Fire(
        GeneratorUsedSignal{std::make_shared<MergeItem>(testing::MakeConfig(id, "gen", 0)), costEnergy});
  }

  testing::TrackedEvents tracked{{"energyspent"}};
  EnergyTrackingModule module;
};

TEST_F(EnergyTracking, ASixteenthGeneratorSendsTheFifteenAndStartsTheNextBatch) {
  std::string fifteen = "energyspent";
  for (int i = 0; i < 15; ++i) {
    Use("g" + std::to_string(i));
    // g0 is expected twice because it is tapped once more after the loop. g3 stays at 1, since its
    // second tap is free.
    fifteen += " gen_g" + std::to_string(i) + "=" + (i == 0 ? "2" : "1");
  }
  Use("g0");
  Use("g3", false);
  EXPECT_TRUE(tracked.events.empty()) << "a known generator and a free tap never send";
  // This is the sixteenth distinct generator. The full batch goes out first, without g15, which
  // then becomes the first entry of the next batch.
  Use("g15");
  EXPECT_EQ(tracked.events, std::vector<std::string>{fifteen});
  module.Deactivate();
  // The batch holding just g15 is sent on deactivation, so an unfilled batch is not lost.
  EXPECT_EQ(tracked.events.back(), "energyspent gen_g15=1");
  Use("g16");
  EXPECT_EQ(tracked.events.size(), 2u) << "nothing is counted once the module is off";
}

TEST_F(EnergyTracking, APauseSendsWhatWasCountedAndNothingWithoutUses) {
  ApplicationLifecycle::OnApplicationPaused.Invoke();
  EXPECT_TRUE(tracked.events.empty());
  Use("axe_2");
  Use("axe_2");
  Use("tree_1", false);
  ApplicationLifecycle::OnApplicationPaused.Invoke();
  EXPECT_EQ(tracked.events, std::vector<std::string>{"energyspent gen_axe_2=2"});
  // A second pause in a row sends nothing, which shows that the counts are emptied by sending and
  // not reported twice.
  ApplicationLifecycle::OnApplicationPaused.Invoke();
  EXPECT_EQ(tracked.events.size(), 1u);
}

}  // namespace
}  // namespace hollin
