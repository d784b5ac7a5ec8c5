/*
 * Checks what happens inside one frame and how time moves between frames. Callbacks of components,
 * the dispatcher, the player loop and stage hooks write to one call log, whose order is then
 * compared. Step drives the engine with a chosen frame length, so the clock tests can work out
 * exact times and fixed step counts. The last tests cover delayed calls and exceptions thrown by a
 * component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "call_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread_dispatcher.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

using Strings = std::vector<std::string>;

class FrameTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Calls().clear();
  }
  // The label is taken by value because the callback runs during a later Step, after this function
  // has returned.
  static void Once(Timing timing, std::string label) {
    PlayerLoop::Add(timing, [label] {
      Calls().push_back(label);
      return true;
    });
  }
};

class PhaseRecorder : public SceneComponent {
 protected:
  void Start() override { Calls().push_back("Start"); }
  void FixedUpdate() override { Calls().push_back("FixedUpdate"); }
  void Update() override { Calls().push_back("Update"); }
  void LateUpdate() override { Calls().push_back("LateUpdate"); }
  void OnDestroy() override { Calls().push_back("OnDestroy"); }
};

TEST_F(FrameTest, OneFrameRunsEveryPhaseInOrder) {
  auto& behaviour = GameObject::Create("a").AddComponent<PhaseRecorder>();
  // A delay of 0 still waits for the frame: the call comes after the Update stage and before
  // LateUpdate.
  behaviour.Invoke([] { Calls().push_back("Invoke"); }, 0);
  // Asked for before the frame starts, yet the behaviour still gets Start, Update and LateUpdate;
  // OnDestroy is the last entry of the frame.
  Object::Destroy(&behaviour.gameObject());
  MainThreadDispatcher::Post([] { Calls().push_back("Dispatch"); });
  Once(Timing::Initialization, "Initialization");
  Once(Timing::FixedUpdate, "FixedContinuation");
  Once(Timing::Update, "UpdateContinuation");
  Once(Timing::LateUpdate, "LateContinuation");
  Once(Timing::PostLateUpdate, "EndOfFrame");
  const FrameStage stages[] = {FrameStage::FixedUpdate, FrameStage::Input,  FrameStage::Update,
                               FrameStage::LateUpdate,  FrameStage::Canvas, FrameStage::Render};
  const char* names[] = {"FixedStage", "InputStage",  "UpdateStage",
                         "LateStage",  "CanvasStage", "RenderStage"};
  // Stages and names are paired by index, so both arrays must keep the same six entries in the
  // same order.
  for (int i = 0; i < 6; ++i) {
    engine().AddStageHook(stages[i], [label = std::string(names[i])] { Calls().push_back(label); });
  }

  Step(1, 0.02);  // exactly one fixed step; the behaviour starts after it

  // The behaviour's own "FixedUpdate" is missing because it has not started when the fixed step
  // runs. In the fixed, update and late phases the stage hook follows the continuation.
  EXPECT_EQ(Calls(), (Strings{"Dispatch", "Initialization", "FixedContinuation", "FixedStage", "InputStage",
                              "Start", "Update", "UpdateContinuation", "UpdateStage", "Invoke", "LateUpdate",
                              "LateContinuation", "LateStage", "CanvasStage", "RenderStage", "EndOfFrame",
                              "OnDestroy"}));
}

TEST_F(FrameTest, WorkPostedFromAnotherThreadRunsAtTheNextFrameStart) {
  std::thread worker([] { MainThreadDispatcher::Post([] { Calls().push_back("posted"); }); });
  // Joining first makes sure the work has been posted, so the empty log shows that posting alone
  // runs nothing.
  worker.join();
  EXPECT_TRUE(Calls().empty());
  Step();
  EXPECT_EQ(Calls(), Strings{"posted"});
}

// Here dt is the length passed to Step; the other clock fields are the expected results for that
// one frame, after scaling and clamping.
struct ClockCase {
  double dt;
  float timeScale;
  float deltaTime;
  float unscaledDeltaTime;
  int fixedSteps;
};

TEST_F(FrameTest, TimeScaleAndClampShapeTheFrameClocks) {
  GameObject::Create("a").AddComponent<PhaseRecorder>();
  // A frame of no length lets the behaviour start, so that its FixedUpdate calls are counted from
  // the first case on. It is also the first of the five frames counted at the end.
  Step(1, 0.0);
  // The order matters, because time left over from one case is used by a later one: the 0.01 from
  // the first waits through the second and completes a step in the third. In the last, 0.3333
  // would hold 16 steps of 0.02, but only 8 run.
  const ClockCase cases[] = {
      {0.05, 1, 0.05f, 0.05f, 2},     // two steps of 0.02, 0.01 carried over
      {0.05, 0, 0, 0.05f, 0},         // time scale 0: no game time, no fixed steps
      {0.02, 0.5f, 0.01f, 0.02f, 1},  // 0.01 scaled + the 0.01 carried
      {2.0, 1, 0.3333f, 0.3333f, 8},  // clamped to maximumDeltaTime, at most 8 steps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dt " << c.dt << " scale " << c.timeScale);
    Time::timeScale = c.timeScale;
    float gameTime = Time::time;
    float unscaledTime = Time::unscaledTime;
    Calls().clear();
    Step(1, c.dt);
    EXPECT_NEAR(Time::deltaTime, c.deltaTime, 1e-4);
    EXPECT_NEAR(Time::unscaledDeltaTime, c.unscaledDeltaTime, 1e-4);
    EXPECT_NEAR(Time::time - gameTime, c.deltaTime, 1e-4);
    EXPECT_NEAR(Time::unscaledTime - unscaledTime, c.unscaledDeltaTime, 1e-4);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "FixedUpdate"), c.fixedSteps);
  }
  EXPECT_EQ(Time::frameCount, 5);
  // Real time adds up the lengths passed to Step, 2.12 s in all, without scale or clamp.
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.05 + 0.05 + 0.02 + 2.0, 1e-6);
}

TEST_F(FrameTest, InvokeWaitsForGameTimeAndCanBeCancelled) {
  auto& behaviour = GameObject::Create("a").AddComponent<PhaseRecorder>();
  // Queued in the opposite order of their delays, so that "first" running alone shows that the
  // delay decides.
  behaviour.Invoke([] { Calls().push_back("second"); }, 0.2f);
  behaviour.Invoke([] { Calls().push_back("first"); }, 0.1f);
  Time::timeScale = 0;
  // 0.3 s pass here, longer than both delays, but at time scale 0 none of it counts.
  Step(30, 0.01);
  Time::timeScale = 1;
  auto invoked = [] {
    return std::count_if(Calls().begin(), Calls().end(),
                         [](const std::string& s) { return s == "first" || s == "second"; });
  };
  EXPECT_EQ(invoked(), 0);
  // 0.15 s of game time lies between the two delays, so just one call is due.
  Step(15, 0.01);
  EXPECT_EQ(invoked(), 1);
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "first"), Calls().end());
  behaviour.CancelInvoke();
  // Without the cancel, the second call would have come at 0.2 s, well within these steps.
  Step(20, 0.01);
  EXPECT_EQ(invoked(), 1);
}

TEST_F(FrameTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : SceneComponent {
    void Update() override { throw std::runtime_error("update failed"); }
  };
  // Created before the recorder, so a failure that ended the frame's updates would show as missing
  // entries. It throws once per frame, which gives two errors for two frames.
  GameObject::Create("t").AddComponent<Thrower>();
  GameObject::Create("a").AddComponent<PhaseRecorder>();
  Step(2);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Update"), 2);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "LateUpdate"), 2);
  ASSERT_EQ(loggedErrors().size(), 2u);
  EXPECT_NE(loggedErrors()[0].find("update failed"), std::string::npos);
}

}  // namespace
}  // namespace platform
