// The animator's timed states on the game clock: play by name, triggers, a state ending,
// timed events on every loop of a looping state, a replay restarting a state, and the behaviours that
// hear the animator leave their state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using anim::Animator;

// Notes that the animator left the state it sits on.
class ExitNote final : public anim::StateMachineBehaviour {
 public:
  // Holds a reference, so the trace must outlive every state that shares this behaviour.
  explicit ExitNote(std::vector<std::string>& trace) : trace_(trace) {}
  void OnStateExit(Animator& /*animator*/) override { trace_.push_back("exit"); }

 private:
  std::vector<std::string>& trace_;
};

// Two states cover the two kinds: "Idle" loops every 2 s with an event at 1 s, and "Open" runs
// once for 1.2 s with events at 0 and 0.6 s, answers the trigger "Play" and notes its exit.
class AnimatorStates : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    animator = &GameObject::Create("animator").AddComponent<Animator>();
    // The fields are name, length in seconds, whether it loops, timed events, trigger hashes and
    // behaviours.
    animator->AddState({"Idle", 2.0f, true, {{1.0f, [this] { trace.push_back("idle event"); }}}, {}, {}});
    animator->AddState(
        {"Open",
         1.2f,
         false,
         {{0.0f, [this] { trace.push_back("open start"); }}, {0.6f, [this] { trace.push_back("open mid"); }}},
         {Animator::StringToHash("Play")},
         {std::make_shared<ExitNote>(trace)}});
  }
  // Whole tenths of a second, so the times are exact on the frame clock.
  void Run(double seconds) { Step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  Animator* animator = nullptr;
  std::vector<std::string> trace;
};

TEST_F(AnimatorStates, ALoopingStateRaisesItsEventsEveryLoopAndNeverExits) {
  animator->Play("Idle");
  // The event at 1 s into a 2 s loop falls at 1, 3 and 5 s. The next would come at 7 s.
  Run(5.5);
  EXPECT_EQ(trace, (std::vector<std::string>{"idle event", "idle event", "idle event"}));
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorStates, AStateThatEndsExitsOnceAndAReplayRestartsIt) {
  animator->Play("Open");
  Run(0.8);
  animator->Play("Open");
  // The second "open start" is there before another frame has run: an event at time 0 is raised
  // inside Play itself.
  EXPECT_EQ(trace, (std::vector<std::string>{"open start", "open mid", "open start"}));
  // This is 1.8 s after the first play but 1.0 s after the replay, so the middle event has come
  // again and the end at 1.2 s has not.
  Run(1.0);
  EXPECT_EQ(trace.back(), "open mid") << "restarted: no exit 1.2 s after the first play";
  Run(0.5);
  // The extra time shows that the exit, heard in the run before, does not repeat.
  Run(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"open start", "open mid", "open start", "open mid", "exit"}));
  EXPECT_EQ(animator->CurrentState(), "");
}

// Notes each leaving of the states it sits on, with what plays as it hears it.
class LeaveNote final : public anim::StateMachineBehaviour {
 public:
  LeaveNote(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  // The recorded state is empty in both uses below: the animator clears its current state before
  // it tells the behaviours, and names the next state afterwards.
  void OnStateExit(Animator& animator) override {
    trace_.push_back(name_ + " left, playing '" + animator.CurrentState() + "'");
  }

 private:
  std::vector<std::string>& trace_;
  std::string name_;
};

TEST_F(AnimatorStates, AStatesBehavioursHearItEndOrGiveWayButNotARestart) {
  auto wave = std::make_shared<LeaveNote>(trace, "wave");
  animator->AddState({"Wave", 1.0f, false, {}, {}, {wave}});
  animator->AddState({"Spin", 1.0f, true, {}, {}, {std::make_shared<LeaveNote>(trace, "spin")}});
  // "Open" was added earlier, but its behaviour is an ExitNote, so the search by type passes over
  // it.
  EXPECT_EQ(animator->GetBehaviour<LeaveNote>(), wave.get()) << "the first state's first";

  animator->Play("Wave");
  Run(0.5);
  animator->Play("Wave");
  // 1.3 s have passed since the first play but 0.8 s since the restart, which is short of the 1 s
  // length. The next 0.3 s carry it over the end.
  Run(0.8);
  EXPECT_TRUE(trace.empty()) << "a replay starts the state again without leaving it";
  Run(0.3);
  EXPECT_EQ(trace, std::vector<std::string>{"wave left, playing ''"}) << "heard once, as it ends";
  trace.clear();

  animator->Play("Wave");
  animator->Play("Spin");
  // Two full loops of "Spin" pass here without a note; its leaving is noted when "Idle" plays.
  Run(2.5);
  animator->Play("Idle");
  // An unknown name leaves "Idle" playing. "Idle" has no behaviours, so the change to "Wave" after
  // it adds nothing to the trace.
  animator->Play("Missing");
  animator->Play("Wave");
  EXPECT_EQ(trace, (std::vector<std::string>{"wave left, playing ''", "spin left, playing ''"}))
      << "each left when another state plays; a looping one never ends by itself";
  trace.clear();

  Object::Destroy(&animator->gameObject());
  // "Wave" is still playing and 2 s would take it past its 1 s end, so an exit would show up if
  // the destroyed animator were still updated.
  Run(2);
  EXPECT_TRUE(trace.empty()) << "a destroyed animator leaves nothing";
}

TEST_F(AnimatorStates, TriggersAndUnknownNames) {
  animator->Play("Idle");
  animator->Play("Missing");
  EXPECT_EQ(animator->CurrentState(), "Idle") << "an unknown state leaves the current one";
  // No state lists this trigger, so it has no effect. The matching one below switches state inside
  // the call, with no frame in between.
  animator->SetTrigger(Animator::StringToHash("Other"));
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetTrigger(Animator::StringToHash("Play"));
  EXPECT_EQ(animator->CurrentState(), "Open");
  // The second string is built at run time, so equal hashes must come from the characters and not
  // from a shared literal.
  EXPECT_EQ(Animator::StringToHash("Play"), Animator::StringToHash(std::string("Pl") + "ay"));
  EXPECT_NE(Animator::StringToHash("Play"), Animator::StringToHash("play"));
}

TEST_F(AnimatorStates, AStoppedClockHoldsTheState) {
  animator->Play("Open");
  Time::timeScale = 0;
  // Thirty frames pass with a game time of 0 each, so the event at 0.6 s is not reached. The start
  // event was raised by Play.
  Run(3);
  Time::timeScale = 1;
  EXPECT_EQ(trace, std::vector<std::string>{"open start"}) << "states run on the scaled game clock";
}

}  // namespace
}  // namespace platform
