// The small relays that turn engine callbacks into template events and actions: life-cycle moments and
// the stop of a particle system, physics triggers with their designer log, pointer clicks, downs and ups,
// the drag relay that names where the pointer ended, and the legacy animation's controller.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/canvas/canvas_test_support.h"
#include "platform/anim/legacy_animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "ui/relays/animation_controller.h"
#include "ui/relays/dragable.h"
#include "ui/relays/set_behaviour_state.h"
#include "ui/relays/set_pointer_events.h"
#include "ui/relays/set_trigger_state.h"

namespace hollin {
namespace {

using platform::GameObject;

// The handlers made by Note write into one shared trace, so a single comparison checks both which
// events came and in what order.
class EventRelaysTest : public platform::ui::testing::CanvasFixture {
 protected:
  // The text is captured by value, because the handler runs long after the argument is gone.
  platform::Event<>::Handler Note(std::string what) {
    return platform::Event<>::Handler::FromLambda([this, what] { trace.push_back(what); });
  }
  // Hands over the trace and leaves an empty one behind, so each check sees only what happened
  // since the last.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }
  std::vector<std::string> trace;
};

TEST_F(EventRelaysTest, BehaviourStateRaisesCreationStartAndEachEnableAndTheParticleStopOnce) {
  GameObject& object = GameObject::Create("Fx");
  // Kept inactive until the handlers are attached, so that the creation event, raised when the
  // object is activated, still finds its listener.
  object.SetActive(false);
  auto& system = object.AddComponent<platform::particles::ParticleSystem>();
  system.main.loop = false;
  system.main.duration = 0.2f;
  system.main.startLifetime = 0.3f;
  system.emission.rateOverTime = 10;
  auto& state = object.AddComponent<SetBehaviourState>();
  state.onCreation += Note("created");
  state.onStart += Note("started");
  state.onEnable += Note("enabled");
  state.onParticleSystemStop += Note("particles stopped");

  object.SetActive(true);
  // A step of zero seconds runs a frame without letting any time pass.
  Step(1, 0.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"created", "enabled", "started"}));
  state.set_enabled(false);
  state.set_enabled(true);
  Step(1, 0.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"enabled"})) << "only the enable again";

  system.Play();
  // Emission ends after 0.2 s and a particle lives 0.3 s, so the last one is gone by about 0.5 s.
  // Ten steps of 0.1 s run well past that and would show a second stop event.
  Step(10, 0.1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"particles stopped"}))
      << "once, when the cycle's last one died";
}

TEST_F(EventRelaysTest, TriggerStateRaisesTheMatchingEventAndLogsWhetherItIsSet) {
  GameObject& volume = GameObject::Create("Volume");
  volume.AddComponent<platform::physics::BoxCollider>().isTrigger = true;
  auto& relay = volume.AddComponent<SetTriggerState>();
  relay.outputLog = true;
  GameObject& visitor = GameObject::Create("Visitor");
  // Starts ten units away, outside the volume, so that moving it in later produces a real enter.
  visitor.transform().set_position({10, 0, 0});
  visitor.AddComponent<platform::physics::SphereCollider>();
  visitor.AddComponent<platform::physics::Rigidbody>();
  // Keeps only the relay's own lines and then clears the whole log, so each call reports what was
  // logged since the one before.
  const auto lines = [this] {
    std::vector<std::string> out;
    for (const auto& entry : logs())
      if (entry.message.rfind("SetTriggerState", 0) == 0) out.push_back(entry.message);
    ClearLogs();
    return out;
  };

  visitor.transform().set_position({0, 0, 0});
  Step(1, 0.02);
  // The enter event has no handler yet: the relay still logs the contact, marked as unset, and
  // nothing reaches the trace.
  EXPECT_EQ(lines(), (std::vector<std::string>{"SetTriggerState.OnTriggerEnter on Volume: event unset"}));
  EXPECT_TRUE(Take().empty());

  relay.onTriggerStay += Note("stays");
  relay.onTriggerExit += Note("left");
  // The first step finds the visitor still inside, which is a stay. After it is moved away, the
  // next step finds the exit.
  Step(1, 0.02);
  visitor.transform().set_position({10, 0, 0});
  Step(1, 0.02);
  EXPECT_EQ(Take(), (std::vector<std::string>{"stays", "left"}));
  EXPECT_EQ(lines(), (std::vector<std::string>{"SetTriggerState.OnTriggerStay on Volume: event set",
                                               "SetTriggerState.OnTriggerExit on Volume: event set"}));
  relay.outputLog = false;
  // Entering again would log a line as it did at first; with outputLog off there must be none.
  visitor.transform().set_position({0, 0, 0});
  Step(1, 0.02);
  EXPECT_TRUE(lines().empty());
}

TEST_F(EventRelaysTest, PointerRelaysRunTheirActionsAndTheDragOneNamesWhereThePointerIs) {
  platform::ui::Canvas& canvas = MakeCanvas("Canvas");
  GameObject& pin = MakeBox("Pin", canvas, {100, 100}, {80, 80});
  auto& pointer = pin.AddComponent<SetPointerEvents>();
  // These actions are single slots filled by assignment, unlike the events above that collect
  // handlers with +=. Setting one to nullptr empties it.
  pointer.onPointerDown = Note("down");
  pointer.onPointerUp = Note("up");
  pointer.onPointerClick = Note("click");
  input->Tap({100, 100});
  EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up", "click"}));
  pointer.onPointerClick = nullptr;
  input->Tap({100, 100});
  EXPECT_EQ(Take(), (std::vector<std::string>{"down", "up"})) << "an empty action does nothing";

  GameObject& card = MakeBox("Card", canvas, {100, 400}, {80, 80});
  GameObject& slot = MakeBox("Slot", canvas, {300, 400}, {80, 80});
  auto& drag = card.AddComponent<Dragable>();
  std::vector<platform::Transform*> seen;
  drag.PointerDown = [&seen](platform::Transform* at) { seen.push_back(at); };
  drag.PointerUp = [&seen](platform::Transform* at) { seen.push_back(at); };
  input->MouseMove({100, 400});
  Step(1, 0.02);
  input->MouseDown();
  Step(1, 0.02);
  // The pointer travels in stages with a step after each, so the drag is seen as movement and ends
  // at the slot's position, 300.
  for (float x : {160.0f, 220.0f, 300.0f}) {
    input->MouseMove({x, 400});
    Step(1, 0.02);
  }
  input->MouseUp();
  Step(1, 0.02);
  // The press names the card and the release names the slot, although the card's relay reports
  // both: what counts is the object under the pointer, not the one being dragged.
  EXPECT_EQ(seen, (std::vector<platform::Transform*>{&card.transform(), &slot.transform()}));
}

TEST_F(EventRelaysTest, AnimationControllerPlaysStopsAndBlendsToFullWeightOverTheDuration) {
  GameObject& object = GameObject::Create("Chest");
  auto& animation = object.AddComponent<platform::anim::LegacyAnimation>();
  animation.AddClip({"idle", 2, true});
  animation.AddClip({"open", 5, false});
  auto& controller = object.AddComponent<AnimationController>();
  controller.animation = &animation;

  controller.Play();
  EXPECT_TRUE(animation.IsPlaying("idle")) << "the first clip is the default";
  EXPECT_EQ(animation.GetWeight("idle"), 1);
  controller.Blend("open", 0.5f);
  Step(1, 0.0);
  Step(3, 0.1);
  // Three steps of 0.1 s out of a blend of 0.5 s give 0.3 / 0.5 = 0.6. Three more make 0.6 s, past
  // the end, and the weight has to stop at exactly 1.
  EXPECT_NEAR(animation.GetWeight("open"), 0.6f, 1e-4f);
  EXPECT_EQ(animation.GetWeight("idle"), 1) << "a blend leaves the others";
  Step(3, 0.1);
  EXPECT_EQ(animation.GetWeight("open"), 1);
  controller.Stop();
  EXPECT_FALSE(animation.isPlaying());

  // Without an animation, Play logs a single error that names the object and does not fail.
  controller.animation = nullptr;
  controller.Play();
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("Chest"), std::string::npos);
}

}  // namespace
}  // namespace hollin
