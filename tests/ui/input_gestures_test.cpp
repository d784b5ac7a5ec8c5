/*
 * Feeds simulated fingers and the mouse wheel to the input manager and compares the pan and pinch
 * events that come out. StartWith starts the services, subscribes to both gestures and creates the
 * simulator; a test then queues touches, and Step runs the frame that handles them. The handlers
 * fill log and ends, which looping tests empty between rounds together with the services, so that
 * one round's events do not count in the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "platform/engine/application.h"
#include "platform/testing/input_sim.h"
#include "platform/touch/touch_library.h"
#include "ui/input/input_manager.h"
#include "ui/input/pan.h"
#include "ui/input/pinch.h"

namespace hollin::testing {
namespace {

using platform::Vector2;

std::string Text(Vector2 v) {
  return "(" + platform::Format("{0:0.##}", v.x) + ", " + platform::Format("{0:0.##}", v.y) + ")";
}

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Every pan and pinch event as a line, in the order raised.
class Gestures : public InputFixture {
 protected:
  void StartWith(const std::string& overrides = "") {
    // The override has to be in place before the services start. An empty string leaves an earlier
    // override standing, so a test that loops must run its cases without overrides first.
    if (!overrides.empty()) remote.values["InputManagerConfig"] = overrides;
    manager = StartInput().GetInputManager();
    ASSERT_NE(manager, nullptr);
    sim = std::make_unique<platform::testing::InputSim>(engine());
    manager->Pan().OnPanStarted += platform::Delegate<void(Vector2, bool)>::FromLambda(
        [this](Vector2 at, bool overUi) { log.push_back("started " + Text(at) + (overUi ? " ui" : "")); });
    manager->Pan().OnPanning +=
        platform::Delegate<void(Vector2, Vector2, bool)>::FromLambda([this](Vector2 at, Vector2 delta, bool) {
          log.push_back("panning " + Text(at) + " " + Text(delta));
        });
    manager->Pan().OnPanEnded += platform::Delegate<void(Vector2, Vector2, bool)>::FromLambda(
        [this](Vector2 at, Vector2 impulse, bool) {
          // Kept unrounded for ExpectNear, while the log line rounds to two decimals.
          ends.push_back(impulse);
          log.push_back("ended " + Text(at) + " " + Text(impulse));
        });
    manager->Pinch().OnPinch += platform::Delegate<void(Vector2, float, bool)>::FromLambda(
        [this](Vector2 at, float scale, bool overUi) {
          log.push_back("pinch " + Text(at) + " " + platform::Format("{0:0.###}", scale) +
                        (overUi ? " ui" : ""));
        });
  }

  // Finger 0 down at `from`, then `frames` moves of `step` each, one per frame, lifted with the last.
  void Drag(Vector2 from, Vector2 step, int frames, bool lift = true) {
    // The touch-down gets a frame of its own, so 20 moves take 21 frames. Without the lift the
    // finger stays down where the last move left it.
    sim->TouchBegin(0, from);
    Step(1);
    Vector2 at = from;
    for (int i = 0; i < frames; ++i) {
      at += step;
      if (lift && i == frames - 1) {
        sim->TouchEnd(0, at);
      } else {
        sim->TouchMove(0, at);
      }
      Step(1);
    }
  }

  void TearDown() override {
    // The target rate is static and would carry over into later tests.
    platform::Application::targetFrameRate = -1;
    InputFixture::TearDown();
  }

  InputManager* manager = nullptr;
  std::unique_ptr<platform::testing::InputSim> sim;
  std::vector<std::string> log;
  std::vector<Vector2> ends;
};

// The threshold is inclusive: 14 pixels from the touch-down raise nothing, 15 start the pan. The
// first delta counts from the start point, (118, 104) - (115, 100) = (3, 4), not from the
// touch-down.
TEST_F(Gestures, APanStartsAtFifteenReferencePixelsWithOnlyItsStartInThatFrame) {
  StartWith();
  sim->TouchBegin(0, {100, 100});
  Step(1);
  sim->TouchMove(0, {114, 100});
  Step(1);
  EXPECT_TRUE(log.empty()) << "14 reference pixels start nothing";
  EXPECT_FALSE(manager->Pan().IsPanning());
  sim->TouchMove(0, {115, 100});
  Step(1);
  sim->TouchMove(0, {118, 104});
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started (115, 100)", "panning (118, 104) (3, 4)"}));
  EXPECT_TRUE(manager->Pan().IsPanning());
}

TEST_F(Gestures, ASecondFingerEndsThePanOnlyWhenMultitouchPanningIsOff) {
  for (const bool multitouch : {true, false}) {
    SCOPED_TRACE(multitouch ? "multitouch on" : "multitouch off");
    StartWith(multitouch ? "" : R"({"allowMultitouchPanning": false})");
    Drag({100, 100}, {20, 0}, 1, false);
    sim->TouchBegin(1, {200, 100});
    Step(1);
    if (multitouch) {
      // The centre jumps from (120, 100) to (160, 100) as the second finger lands, yet the delta
      // is zero: a new finger is not movement.
      EXPECT_EQ(log.back(), "panning (160, 100) (0, 0)") << "the centre of both fingers";
      EXPECT_TRUE(manager->Pan().IsPanning());
    } else {
      EXPECT_EQ(log.back(), "ended (120, 100) (0, 0)") << "with the first finger, right after two fingers";
      EXPECT_FALSE(manager->Pan().IsPanning());
    }
    Services::Clear();
    Step(1);
    log.clear();
    // Neither finger was lifted, so without the reset both would still be down when the next round
    // begins finger 0 again.
    platform::Input::Reset();
  }
}

// A step is rescaled to one frame at the target rate: 10 pixels in 1/60 s become 20 at 30 frames a
// second. The (2, 2) step is about 2.83 long, under the seven needed. One record makes no pair to
// take a step from. With the history off, the last delta decides: 8 passes the threshold, 6 does
// not.
TEST_F(Gestures, TheEndImpulseFollowsTheHistoryAndItsRules) {
  struct Case {
    const char* name;
    std::string overrides;
    int targetFrameRate;
    Vector2 step;
    int frames;
    Vector2 impulse;
  };
  // Ten pixels a frame at 60 frames a second: each normalised step is (10, 0), the decayed sum longer,
  // so the clamp to the largest step gives (10, 0).
  const std::vector<Case> cases = {
      {"steady drag, never longer than its largest step", "", -1, {10, 0}, 20, {10, 0}},
      {"target rate of 30: a step is two frames' worth", "", 30, {10, 0}, 20, {20, 0}},
      {"unset target rate (0) counts as 60", "", 0, {10, 0}, 20, {10, 0}},
      {"below seven reference pixels", "", -1, {2, 2}, 20, {0, 0}},
      {"a history of one record", R"({"panningRecordHistory": 1})", -1, {10, 0}, 20, {0, 0}},
      {"without a history: the last delta",
       R"({"useInputHistoryForPanningEndImpulse": false})",
       -1,
       {0, 8},
       20,
       {0, 8}},
      {"without a history, below the threshold",
       R"({"useInputHistoryForPanningEndImpulse": false})",
       -1,
       {6, 0},
       20,
       {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.overrides);
    platform::Application::targetFrameRate = c.targetFrameRate;
    Step(30);  // past the delay after the multitouch time's start at 0
    Drag({100, 100}, c.step, c.frames);
    ASSERT_EQ(ends.size(), 1u);
    ExpectNear(ends[0], c.impulse);
    Services::Clear();
    Step(1);
    log.clear();
    ends.clear();
  }
}

TEST_F(Gestures, NoImpulseWithinAQuarterSecondOfTwoFingers) {
  for (const int oneFingerFrames : {12, 18}) {  // 0.2 s and 0.3 s
    SCOPED_TRACE(oneFingerFrames);
    StartWith();
    Drag({100, 100}, {10, 0}, 3, false);
    sim->TouchBegin(1, {300, 300});
    Step(1);
    sim->TouchEnd(1, {300, 300});
    Step(1);  // the last frame with two fingers: the lifted one is still in the list
    Vector2 at{130, 100};
    for (int i = 0; i < oneFingerFrames; ++i) {
      at += Vector2(10, 0);
      i == oneFingerFrames - 1 ? sim->TouchEnd(0, at) : sim->TouchMove(0, at);
      Step(1);
    }
    ASSERT_EQ(ends.size(), 1u);
    ExpectNear(ends[0], oneFingerFrames == 12 ? Vector2(0, 0) : Vector2(10, 0));
    Services::Clear();
    Step(1);
    ends.clear();
    log.clear();
  }
}

TEST_F(Gestures, TwoRecordsOfOneInstantAreSkipped) {
  StartWith();
  Step(30);
  sim->TouchBegin(0, {100, 100});
  Step(1);
  Vector2 at{100, 100};
  for (int i = 0; i < 6; ++i) {
    at += Vector2(10, 0);
    i == 5 ? sim->TouchEnd(0, at) : sim->TouchMove(0, at);
    // The fourth move goes from (130, 100) to (140, 100) at one clock time; dividing by that zero
    // interval would give an infinite step. With the pair left out, the others still yield (10,
    // 0).
    Step(1, i == 3 ? 0.0 : 1.0 / 60.0);  // one frame takes no time
  }
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(std::isfinite(ends[0].x) && std::isfinite(ends[0].y));
  ExpectNear(ends[0], Vector2(10, 0));
}

TEST_F(Gestures, PinchNeedsTwoFingersThatChangeTheirSpreadAndRunsBeforeThePan) {
  StartWith();
  Drag({100, 100}, {20, 0}, 1, false);
  EXPECT_EQ(log, (std::vector<std::string>{"started (120, 100)"})) << "one finger raises no pinch";
  sim->TouchBegin(1, {220, 100});
  Step(1);
  log.clear();
  sim->TouchMove(0, {120, 100});
  sim->TouchMove(1, {220, 100});
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"panning (170, 100) (0, 0)"})) << "an unchanged spread";
  log.clear();
  // The spread grows from 100 to 200 around an unmoved centre, so the pinch comes with a pan delta
  // of zero.
  sim->TouchMove(0, {70, 100});
  sim->TouchMove(1, {270, 100});
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pinch (170, 100) 1", "panning (170, 100) (0, 0)"}));
}

TEST_F(Gestures, TheMouseWheelIsAPinchAtThePointer) {
  StartWith();
  sim->MouseMove({50, 60});
  sim->Scroll({0, 2});
  // The scroll counts for this one frame; with no finger down, no pan joins it.
  Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pinch (50, 60) 0.06"}));
  Step(1);
  EXPECT_EQ(log.size(), 1u) << "a still wheel raises nothing";
}

}  // namespace
}  // namespace hollin::testing
