// Board slots as flight targets: the module makes a charged generator's slot the target of its
// consumable and a milestone item's slot the target of its activity's currency. The slot is a target
// exactly while it shows the component; every hit wobbles the item, the last one shows "+N" over it
// with N the whole flight's value, and a hit sound keeps its delay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/doobering_target_component.h"
#include "economy/doobering/doobering_targets_module.h"
#include "frame/hooks/frame_hooks.h"
#include "liveops/i_milestone_doober_target_hook.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/merge_item.h"
#include "messaging/i_screen_notifications_hook.h"
#include "tests/economy/doobering_fixture.h"
#include "tests/merge_board/slot_view_components_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

// Takes board slots through their life as flight destinations: the module picks the component for
// an item, spawning it enters the slot in the registry, and a flight's arrivals then cause
// wobbles, toasts and sounds. Two hooks are replaced by recording or fixed-answer versions, so
// toasts can be read back and milestone rules chosen per test. A test first shows an item, then
// launches a flight at the returned component and makes its entities arrive one by one. Wobble
// triggers stay queued on the slot until they are cleared, so they are read and cleared between
// arrivals.
struct Toasts final : IScreenNotificationsHook {
  std::vector<std::string> shown;
  std::vector<platform::Transform*> anchors;
  void DisplayNotification(const NotificationConfig& config) override {
    shown.push_back(config.message);
    anchors.push_back(config.displayOverUIElement);
  }
};

// Gives the same answer for whatever item is asked about, so a test sets `answer` before it shows
// the item.
struct Milestones final : IMilestoneDooberTargetHook {
  MilestoneDooberTarget answer;
  MilestoneDooberTarget DooberTargetFor(const IItemConfig& /*config*/) const override { return answer; }
};

class DooberingSlotTargets : public testing::AudioServiceFixture {
 protected:
  // The signal bus service comes first because the manager and the registry are built on its bus,
  // and the components factory precedes the module that works through it. Audio is left to the
  // tests that listen for sounds.
  void SetUp() override {
    AudioServiceFixture::SetUp();
    StartService<SignalBusService>();
    agents = std::make_unique<DooberingAgentFactory>();
    flights = std::make_unique<DooberingManager>(Bus(), *agents);
    registry = std::make_unique<DooberTargetsManager>(Bus());
    componentsConfig.templates = {{"DooberingTargetComponent", {DooberingTargetComponent::TEMPLATE}}};
    poolsRoot = &platform::GameObject::Create("Pools").transform();
    components = std::make_unique<SlotViewComponentsFactory>(componentsConfig, *poolsRoot);
    module = std::make_unique<DooberingTargetsModule>(*components);
    slot = std::make_unique<slot_view_test::FixtureSlotView>();
    Hook<IScreenNotificationsHook>::Set(&toasts);
    Hook<IMilestoneDooberTargetHook>::Set(&milestones);
  }
  // The hooks point at members of this fixture, so they are reset before those members go. The
  // components are disposed while the registry that lists them still exists, and the manager goes
  // before the agent factory it was built on.
  void TearDown() override {
    Hook<IScreenNotificationsHook>::Reset();
    Hook<IMilestoneDooberTargetHook>::Reset();
    components->Dispose();
    registry.reset();
    flights.reset();
    agents.reset();
    testing::FlyingStepAgents().clear();
    AudioServiceFixture::TearDown();
  }

  // The slot shows `item`: what the module gives it, spawned.
  DooberingTargetComponent* Show(MergeItem& item) {
    // The slot is handed only the item's address, so the calling test has to keep the item alive
    // as long as the slot shows it.
    slot->item = &item;
    // The module writes into a buffer that already has its size and returns how many entries it
    // filled. Show looks at the first one only, and returns null if there is none or if it is
    // another kind of component.
    std::vector<ASlotViewComponent*> results(4, nullptr);
    const int count = module->GetComponents(&item, {}, {}, {}, grid, *slot, results);
    if (count == 0) return nullptr;
    auto* target = dynamic_cast<DooberingTargetComponent*>(results.front());
    if (target != nullptr) target->SpawnImmediately();
    return target;
  }
  // The consumable id becomes the uid under which the slot is found in the registry; the group is
  // the name of the property's class.
  std::shared_ptr<MergeItem> Grill(const std::string& hitSoundId) {
    auto config = testing::MakeConfig("grill_0", "grill", 0);
    auto& property = config->AddCustomProperty<ConsumableChargedGeneratorProperty>();
    property.consumableId = "chili";
    property.hitSoundId = hitSoundId;
    property.dooberHitDelay = 0.1f;
    configs.push_back(config);
    return std::make_shared<MergeItem>(config);
  }
  // Lets every entity of the flight arrive, one per frame; the wobbles queued on the slot in between.
  int FlyAll(testing::StepAgent& agent) {
    int wobbles = 0;
    while (agent.arrived < agent.entities) {
      agent.Arrive();
      // The queue is checked after each arrival and then emptied, so a trigger left from one hit
      // is not counted for the next. The last arrival also ends the flight, which hits the target
      // again, but it still counts as one wobble here.
      if (slot->GetSlotViewVfxTriggersManager().Has<ItemWobbleVfxTrigger>()) ++wobbles;
      slot->GetSlotViewVfxTriggersManager().Clear();
      Step();
    }
    return wobbles;
  }
  // Amount and entities are separate so that one entity can stand for several units. Triggering
  // appends the agent to the list, so the flight just launched is the last entry.
  testing::StepAgent& Flight(IDooberingTarget* to, int amount, int entities) {
    testing::StepAgentConfig config;
    config.entities = entities;
    flights->Doober(&platform::GameObject::Create("From").transform(), to, amount, config);
    return *testing::FlyingStepAgents().back();
  }
  // Taking the sounds also removes them, so each call covers only what has played since the
  // previous one, and sounds of other groups are dropped with it.
  int Sounds(const char* group) {
    int played = 0;
    for (const std::string& each : TakePlaying()) played += each == group ? 1 : 0;
    return played;
  }

  std::unique_ptr<DooberingAgentFactory> agents;
  std::unique_ptr<DooberingManager> flights;
  std::unique_ptr<DooberTargetsManager> registry;
  SlotViewComponentsConfig componentsConfig;
  platform::Transform* poolsRoot = nullptr;
  std::unique_ptr<SlotViewComponentsFactory> components;
  std::unique_ptr<DooberingTargetsModule> module;
  std::unique_ptr<slot_view_test::FixtureSlotView> slot;
  slot_view_test::FixtureGrid grid;
  std::vector<std::shared_ptr<MergeItemConfig>> configs;
  Toasts toasts;
  Milestones milestones;
};

TEST_F(DooberingSlotTargets,
       AChargedGeneratorWithoutASoundIsASilentTargetThatWobblesAndShowsThePlusAtTheEnd) {
  StartAudio();
  auto grill = Grill("no_such_sound");
  DooberingTargetComponent* target = Show(*grill);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(registry->GetDooberTarget("ConsumableChargedGeneratorProperty", "chili"), target);
  // The unknown sound name is reported but does not stop the slot from becoming a target, as the
  // lookup above shows.
  ASSERT_FALSE(loggedErrors().empty()) << "the name that is no sound is a content error";
  EXPECT_NE(loggedErrors().front().find("no_such_sound"), std::string::npos) << loggedErrors().front();

  testing::StepAgent& agent = Flight(target, 3, 3);
  // Whatever has played so far is discarded, so the silence checked at the end is that of the
  // hits.
  TakePlaying();
  agent.Arrive();
  EXPECT_TRUE(slot->GetSlotViewVfxTriggersManager().Has<ItemWobbleVfxTrigger>());
  slot->GetSlotViewVfxTriggersManager().Clear();
  EXPECT_TRUE(toasts.shown.empty()) << "no toast before the last entity";
  EXPECT_EQ(FlyAll(agent), 2) << "the other two hits wobble too";
  // Exactly one toast is expected although both the third arrival and the end of the flight reach
  // the target as a last hit.
  EXPECT_EQ(toasts.shown, std::vector<std::string>{"+3"});
  EXPECT_EQ(toasts.anchors.front(), &target->transform());
  EXPECT_TRUE(TakePlaying().empty());

  target->DespawnImmediately();
  EXPECT_EQ(registry->GetDooberTarget("ConsumableChargedGeneratorProperty", "chili"), nullptr)
      << "a slot that no longer shows the item is no target";
}

TEST_F(DooberingSlotTargets, AMilestoneItemShowsTheWholeValueOnlyAtTheLastEntityAndKeepsItsSoundDelay) {
  StartAudio();
  milestones.answer = {true, true, "harvest_milestone", Sound::tile_eject, 0.45f};
  auto config = testing::MakeConfig("harvest_0", "harvest", 0);
  auto item = std::make_shared<MergeItem>(config);
  DooberingTargetComponent* target = Show(*item);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(registry->GetDooberTarget("MilestoneLiveOpsCurrency", "harvest_milestone"), target);

  testing::StepAgent& agent = Flight(target, 100, 30);
  int sounds = 0;
  // Stops one short of the 30 entities, so the toast can be shown to wait for the last. Sounds
  // come in frames 0, 5, 10, 15, 20 and 25: four frames after a sound only 0.4 s have passed,
  // which is less than 0.45, and the fifth brings 0.5.
  for (int frame = 0; frame < 29; ++frame) {
    agent.Arrive();
    sounds += Sounds("tile_eject");
    Step(1, 0.1);
  }
  EXPECT_TRUE(toasts.shown.empty());
  agent.Arrive();
  // The toast carries the value of the flight, 100, and not the 30 entities or the last one's
  // share of about 3.3.
  EXPECT_EQ(toasts.shown, std::vector<std::string>{"+100"});
  // 29 hits 0.1 s apart with a delay of 0.45 s: one sound every fifth hit.
  EXPECT_EQ(sounds, 6);
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(DooberingSlotTargets, AMilestoneItemWithoutMilestoneRulesGetsAComponentThatIsNoTarget) {
  // The first flag gets the item a component; the second, false here and true in the test above,
  // decides whether that component becomes a target.
  milestones.answer = {true, false, "ignored", Sound::tile_eject, 0};
  auto item = std::make_shared<MergeItem>(testing::MakeConfig("harvest_0", "harvest", 0));
  ASSERT_NE(Show(*item), nullptr);
  EXPECT_EQ(registry->GetDooberTarget("MilestoneLiveOpsCurrency", "ignored"), nullptr);
  EXPECT_EQ(registry->GetDooberTarget("", ""), nullptr);
}

TEST_F(DooberingSlotTargets, ASlotTargetDestroyedMidFlightGetsNoMoreHits) {
  auto grill = Grill("");
  DooberingTargetComponent* target = Show(*grill);
  ASSERT_NE(target, nullptr);
  testing::StepAgent& agent = Flight(target, 5, 5);
  agent.Arrive();
  EXPECT_EQ(toasts.shown.size(), 0U);
  // Removes the component with four of the five entities still in the air. TearDown calls Dispose
  // again, so it has to bear being repeated.
  components->Dispose();
  Step();
  FlyAll(agent);
  EXPECT_TRUE(toasts.shown.empty()) << "the flight ends without reaching the destroyed slot";
  // The operation must still complete and leave the manager; a lost target may not keep it active.
  EXPECT_EQ(flights->ActiveOperationsCount(), 0U);
}

}  // namespace
}  // namespace hollin
