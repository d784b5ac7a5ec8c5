// The exit behaviour on an animator state: OnExit once each time the animator leaves the state, by its
// end or for another state, never for a replay or for a state it does not sit on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "ui/components/exit_state_machine_behaviour.h"

namespace hollin {
namespace {

using platform::anim::Animator;

class ExitStateMachineBehaviourTest : public platform::testing::EngineFixture {};

TEST_F(ExitStateMachineBehaviourTest, RaisesOnExitWhenTheAnimatorLeavesItsState) {
  auto exit = std::make_shared<ExitStateMachineBehaviour>();
  int exits = 0;
  exit->OnExit += platform::Event<>::Handler::FromLambda([&exits] { ++exits; });
  auto& animator = platform::GameObject::Create("Intro").AddComponent<Animator>();
  animator.AddState({"Intro", 1.0f, false, {}, {}, {exit}});
  animator.AddState({"Idle", 1.0f, true, {}, {}, {}});
  ASSERT_EQ(animator.GetBehaviour<ExitStateMachineBehaviour>(), exit.get());

  const struct {
    const char* step;
    std::vector<const char*> plays;
    int frames;
    int exits;
  } script[] = {
      {"the intro half-way", {"Intro"}, 5, 0},
      {"replayed, it runs a whole second again", {"Intro"}, 9, 0},
      {"at its end", {}, 1, 1},
      {"another state, then this one again", {"Idle", "Intro"}, 0, 1},
      {"another state over it", {"Idle"}, 0, 2},
      {"the other state loops on", {}, 30, 2},
  };
  for (const auto& step : script) {
    for (const char* state : step.plays) animator.Play(state);
    Step(step.frames, 0.1);
    EXPECT_EQ(exits, step.exits) << step.step;
  }
}

}  // namespace
}  // namespace hollin
