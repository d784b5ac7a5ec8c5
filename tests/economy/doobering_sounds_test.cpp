// The doobering service's sound: `tile_eject` once for every operation that starts (invisible counts
// included, a jump of one is no operation), and once more for a sprite flight that has a target.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/doobering/doobering_agent_config_value.h"
#include "economy/doobering/doobering_config.h"
#include "economy/doobering/doobering_service.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "economy/economy_types.h"
#include "missions/missions_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "tests/economy/doobering_fixture.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

// Listens to the doobering service through the audio it plays, with real configs and a step agent
// as the sprite agent. Each check takes the sounds played since the one before, so it judges a
// single action. The sprite agent in the shared config is chosen before the service starts, and
// targets are announced on the same bus that the service uses.
class DooberingSounds : public testing::AudioServiceFixture {
 protected:
  // The types are registered ahead of the services, so their names are known before anything looks
  // them up.
  void SetUp() override {
    AudioServiceFixture::SetUp();
    RegisterEconomyTypes();
    RegisterMissionsTypes();
    platform::PolyRegistry<IDooberingAgentConfig>::Get().Register<testing::StepAgentConfig>(
        "StepAgentConfig");
    StartService<SignalBusService>();
    StartAudio();
  }
  // The config collection is shared beyond this test, so the step agent config placed in it is
  // taken out again.
  void TearDown() override {
    if (auto* config = platform::ConfigsCollection::Get().GetConfig<DooberingConfig>())
      config->spriteDooberingConfig = nullptr;
    testing::FlyingStepAgents().clear();
    AudioServiceFixture::TearDown();
  }

  int Ejects() {
    const auto playing = TakePlaying();
    return static_cast<int>(std::count(playing.begin(), playing.end(), "tile_eject"));
  }
};

TEST_F(DooberingSounds, EveryStartedOperationEjectsOnceAndASpriteFlightOnceMore) {
  // A step agent in place of the content's sprite agent, so that the flight can be read back.
  platform::ConfigsCollection::Get().GetConfig<DooberingConfig>()->spriteDooberingConfig =
      std::make_shared<testing::StepAgentConfig>();
  DooberingService& doobering = StartService<DooberingService>();
  DooberingAgentConfigValue none;
  auto helper = doobering.MakeResourceDooberingHelper("Energy", "Hud", none);
  ASSERT_TRUE(helper);
  // Drops anything played during start-up, which would otherwise be added to the first count.
  TakePlaying();

  helper->ModifyBalance(5, {});
  EXPECT_EQ(Ejects(), 1) << "an invisible count-up";
  helper->ModifyBalance(-3, {});
  EXPECT_EQ(Ejects(), 1) << "an invisible count-down";
  helper->ModifyBalance(-1, {});
  EXPECT_EQ(Ejects(), 0) << "a jump of one";

  platform::Ptr<platform::Transform> from(&platform::GameObject::Create("Slot").transform());
  doobering.DooberMergeItem({"wood_1"}, 2, from);
  EXPECT_EQ(Ejects(), 0) << "no item queue target: nothing flies, nothing plays";
  testing::CountingTarget queue(DooberingService::MERGE_ITEM_TARGET_GROUP_ID,
                                DooberingService::ITEM_QUEUE_TARGET_UID);
  Bus().Fire(DooberTargetStateChangedSignal{true, &queue});
  doobering.DooberMergeItem({"wood_1"}, 2, from);
  // The two sounds are one for the started operation and one for a sprite flight with a target.
  // They do not come from the amount, which also happens to be 2: there is a single flight.
  EXPECT_EQ(Ejects(), 2);
  ASSERT_EQ(testing::FlyingStepAgents().size(), 1u);
  EXPECT_EQ(testing::FlyingStepAgents()[0]->sprite, "wood_1")
      << "the flight carries a copy with the item's sprite";
  // `queue` is a local, while the service lives until TearDown. Withdrawing it keeps the registry
  // from holding a pointer to a target that has gone out of scope.
  Bus().Fire(DooberTargetStateChangedSignal{false, &queue});
}

TEST_F(DooberingSounds, WithoutASpriteAgentSpriteFlightsAreLoggedOnceAndFlyNothing) {
  platform::ConfigsCollection::Get().GetConfig<DooberingConfig>()->spriteDooberingConfig = nullptr;
  DooberingService& doobering = StartService<DooberingService>();
  testing::CountingTarget queue(DooberingService::MERGE_ITEM_TARGET_GROUP_ID,
                                DooberingService::ITEM_QUEUE_TARGET_UID);
  // With the target announced, a missing target cannot be the reason that nothing flies.
  Bus().Fire(DooberTargetStateChangedSignal{true, &queue});
  TakePlaying();
  ClearLogs();
  doobering.DooberMergeItem({"wood_1"}, 2, {});
  doobering.DooberMergeItem({"wood_1"}, 2, {});
  EXPECT_EQ(Ejects(), 0);
  // Two requests, one error: the missing agent is reported the first time only, so repeated
  // rewards do not flood the log.
  EXPECT_EQ(loggedErrors().size(), 1u);
  Bus().Fire(DooberTargetStateChangedSignal{false, &queue});
}

}  // namespace
}  // namespace hollin
