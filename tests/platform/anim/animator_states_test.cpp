// The animator's timed states on the game clock: play by name, triggers, the state machine's exit,
// timed events on every loop of a looping state, and a replay restarting a state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using anim::Animator;

class AnimatorStates : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    animator = &GameObject::Create("animator").AddComponent<Animator>();
    animator->AddState({"Idle", 2.0f, true, {{1.0f, [this] { trace.push_back("idle event"); }}}, {}});
    animator->AddState(
        {"Open",
         1.2f,
         false,
         {{0.0f, [this] { trace.push_back("open start"); }}, {0.6f, [this] { trace.push_back("open mid"); }}},
         {Animator::StringToHash("Play")}});
    animator->stateMachineExited.Add(Event<>::Handler::FromLambda([this] { trace.push_back("exit"); }));
  }
  // Whole tenths of a second, so the times are exact on the frame clock.
  void Run(double seconds) { Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  Animator* animator = nullptr;
  std::vector<std::string> trace;
};

TEST_F(AnimatorStates, ALoopingStateRaisesItsEventsEveryLoopAndNeverExits) {
  animator->Play("Idle");
  Run(5.5);
  EXPECT_EQ(trace, (std::vector<std::string>{"idle event", "idle event", "idle event"}));
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorStates, AStateThatEndsExitsOnceAndAReplayRestartsIt) {
  animator->Play("Open");
  Run(0.8);
  animator->Play("Open");
  EXPECT_EQ(trace, (std::vector<std::string>{"open start", "open mid", "open start"}));
  Run(1.0);
  EXPECT_EQ(trace.back(), "open mid") << "restarted: no exit 1.2 s after the first play";
  Run(0.5);
  Run(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"open start", "open mid", "open start", "open mid", "exit"}));
  EXPECT_EQ(animator->CurrentState(), "");
}

TEST_F(AnimatorStates, TriggersAndUnknownNames) {
  animator->Play("Idle");
  animator->Play("Missing");
  EXPECT_EQ(animator->CurrentState(), "Idle") << "an unknown state leaves the current one";
  animator->SetTrigger(Animator::StringToHash("Other"));
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger(Animator::StringToHash("Play"));
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_EQ(Animator::StringToHash("Play"), Animator::StringToHash(std::string("Pl") + "ay"));
  EXPECT_NE(Animator::StringToHash("Play"), Animator::StringToHash("play"));
}

TEST_F(AnimatorStates, AStoppedClockHoldsTheState) {
  animator->Play("Open");
  Time::timeScale = 0;
  Run(3);
  Time::timeScale = 1;
  EXPECT_EQ(trace, std::vector<std::string>{"open start"}) << "states run on the scaled game clock";
}

}  // namespace
}  // namespace platform
