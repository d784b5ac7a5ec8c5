/*
 * Short presses are played through the fixture's input and the resulting event log is compared
 * with the expected one. A release counts as a tap or a swipe by how long the finger was down and
 * how far it moved, with the distance scaled to reference pixels. Further tests cover counting
 * repeated taps and a mouse click that begins and ends between two frames.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/touch/touch_fixture.h"

namespace platform::touch {
namespace {

using Log = std::vector<std::string>;
using testing::TouchFixture;

// One press and its expected outcome. At 400 dpi a move of 190 pixels scales to 95 and stays a
// tap, while 210 scales to 105 and is a swipe; exactly 100 is already a swipe. A press held too
// long is neither, however far it moved.
struct ReleaseCase {
  std::string name;
  float dpi;
  int heldFrames;  // frames between the one it went down in and the one it is lifted in
  float moved;     // screen pixels, right
  bool tap;
  bool swipe;
  friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

class TapOrSwipeTest : public TouchFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TapOrSwipeTest, AQuickReleaseIsATapOrASwipeByTheScaledMovement) {
  const ReleaseCase& c = GetParam();
  SetDpi(c.dpi);
  Listen();
  input->TouchBegin(0, {100, 100});
  Step(1);
  for (int i = 0; i < c.heldFrames; ++i) Step(1);
  // The whole movement arrives with the lift, so the held frames before it are all at the starting
  // point.
  input->TouchEnd(0, {100 + c.moved, 100});
  Step(1);
  Log expected{"down 0", "update 0", "gesture 1"};
  // Every held frame adds one update and one gesture; the lift's frame adds a gesture but no
  // update.
  for (int i = 0; i < c.heldFrames; ++i) expected.insert(expected.end(), {"update 0", "gesture 1"});
  expected.push_back("up 0");
  if (c.tap) expected.push_back("tap 0");
  if (c.swipe) expected.push_back("swipe 0");
  expected.push_back("gesture 1");
  EXPECT_EQ(log, expected);
}

// Thresholds: 0.2 s; 100 reference pixels, which are screen pixels × 200 / dpi.
INSTANTIATE_TEST_SUITE_P(Releases, TapOrSwipeTest,
                         ::testing::Values(ReleaseCase{"Still", 200, 0, 0, true, false},
                                           ReleaseCase{"JustBelowTheSwipeDistance", 200, 2, 99, true, false},
                                           ReleaseCase{"AtTheSwipeDistance", 200, 2, 100, false, true},
                                           ReleaseCase{"DenseScreenScalesTheMoveDown", 400, 2, 190, true,
                                                       false},
                                           ReleaseCase{"DenseScreenSwipe", 400, 2, 210, false, true},
                                           ReleaseCase{"HeldWithinTheTapTime", 200, 10, 0, true, false},
                                           ReleaseCase{"HeldTooLongToTap", 200, 12, 0, false, false},
                                           ReleaseCase{"HeldTooLongToSwipe", 200, 12, 300, false, false}),
                         [](const auto& info) { return info.param.name; });

// This test takes no parameter although the fixture has one, so GetParam must not be called here.
TEST_F(TapOrSwipeTest, TapsInARowAtOnePlaceCountUp) {
  std::vector<int> counts;
  TouchLibrary::OnFingerTap +=
      Delegate<void(Finger&)>::FromLambda([&](Finger& f) { counts.push_back(f.TapCount); });
  input->Tap({50, 50});
  input->Tap({52, 51});
  input->Tap({300, 600});  // elsewhere
  Step(30);                // too late for the next
  input->Tap({300, 600});
  // The second tap is only a couple of pixels from the first and counts 2. The third is elsewhere
  // and starts again at 1, and so does the last, which is in the same place but too late.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(TapOrSwipeTest, AMouseClickWithinOneFrameIsATap) {
  Listen();
  input->MouseMove({10, 20});
  input->MouseDown();
  input->MouseUp();
  Step(1);
  // The finger was never held across a frame, so there is a down and an up but no update.
  EXPECT_EQ(log, (Log{"down -1", "up -1", "tap -1", "gesture 1"}));
}

}  // namespace
}  // namespace platform::touch
