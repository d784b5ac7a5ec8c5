/*
 * Subscribers on the library's static events record what they receive while simulated drags,
 * pinches and taps run, and the tests compare those records with the expected sequence. They cover
 * the pan and pinch figures worked out from a list of fingers, the order of events within a frame,
 * and what happens when a subscriber throws. The last test replaces the engine to show that
 * subscribers and fingers do not carry over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/platform/touch/touch_fixture.h"

namespace platform::touch {
namespace {

using Log = std::vector<std::string>;
using testing::TouchFixture;

using GestureHandler = Delegate<void(const std::vector<Finger*>&)>;

class GesturesTest : public TouchFixture {};

TEST_F(GesturesTest, APanIsTheFingersCentreMovingFromWhereItStarted) {
  std::vector<Vector2> deltas, centers, starts;
  std::vector<bool> lifted;
  // The handler captures locals by reference, so it must not fire once the test body has returned.
  TouchLibrary::OnGesture += GestureHandler::FromLambda([&](const std::vector<Finger*>& fingers) {
    deltas.push_back(TouchLibrary::GetScreenDelta(fingers));
    centers.push_back(TouchLibrary::GetScreenCenter(fingers));
    starts.push_back(TouchLibrary::GetStartScreenCenter(fingers));
    lifted.push_back(fingers[0]->Up);
  });
  input->Drag({100, 100}, {160, 180}, 4);
  // Down, four moves, then the lift (its finger still in the list).
  ASSERT_EQ(deltas.size(), 6u);
  Vector2 total;
  for (Vector2 d : deltas) total += d;
  EXPECT_EQ(total, Vector2(60, 80));
  // The first delta is zero, as the finger has just gone down; the drag of (60, 80) is then split
  // over four moves of (15, 20).
  EXPECT_EQ(deltas[1], Vector2(15, 20));
  EXPECT_EQ(centers.back(), Vector2(160, 180));
  for (Vector2 start : starts) EXPECT_EQ(start, Vector2(100, 100));
  EXPECT_EQ(lifted, (std::vector<bool>{false, false, false, false, false, true}));
  Step(3);
  EXPECT_EQ(deltas.size(), 6u);  // no fingers, no gesture
}

// The scale compares the spread with that of the frame before, not with the first: 150 / 100 =
// 1.5, 200 / 150 = 1.33, then 100 / 200 = 0.5. The first frame has nothing to compare with and
// gives 1.
TEST_F(GesturesTest, APinchScalesByTheRatioOfTheFingersSpreads) {
  std::vector<float> scales;
  std::vector<Vector2> centers;
  TouchLibrary::OnGesture += GestureHandler::FromLambda([&](const std::vector<Finger*>& fingers) {
    scales.push_back(TouchLibrary::GetPinchScale(fingers));
    centers.push_back(TouchLibrary::GetScreenCenter(fingers));
  });
  input->TouchBegin(0, {150, 400});
  input->TouchBegin(1, {250, 400});
  Step(1);
  // Spread 100 -> 150 -> 200 -> 100 about the same centre.
  for (float half : {75.0f, 100.0f, 50.0f}) {
    // The fingers move symmetrically about x = 200, so the spread changes while the centre stays
    // put.
    input->TouchMove(0, {200 - half, 400});
    input->TouchMove(1, {200 + half, 400});
    Step(1);
  }
  ASSERT_EQ(scales.size(), 4u);
  EXPECT_FLOAT_EQ(scales[0], 1);
  EXPECT_FLOAT_EQ(scales[1], 1.5f);
  EXPECT_FLOAT_EQ(scales[2], 200.0f / 150.0f);
  EXPECT_FLOAT_EQ(scales[3], 0.5f);
  for (Vector2 center : centers) EXPECT_EQ(center, Vector2(200, 400));
}

TEST_F(GesturesTest, OneFingerNeverPinches) {
  std::vector<float> scales;
  TouchLibrary::OnGesture += GestureHandler::FromLambda(
      [&](const std::vector<Finger*>& fingers) { scales.push_back(TouchLibrary::GetPinchScale(fingers)); });
  input->Drag({0, 0}, {100, 100}, 3);
  for (float scale : scales) EXPECT_EQ(scale, 1);
  // An empty list has no centre and yields zero rather than dividing by no fingers.
  EXPECT_EQ(TouchLibrary::GetScreenCenter({}), Vector2::zero());
}

TEST_F(GesturesTest, EventsOfAFrameComeDownThenUpdateThenUpThenTheGesture) {
  Listen();
  input->TouchBegin(0, {10, 10});
  Step(1);
  // Drops the first finger's own down, update and gesture, so that only the frame with both a lift
  // and a new touch is compared.
  log.clear();
  input->TouchEnd(0, {10, 10});
  input->TouchBegin(1, {300, 300});
  Step(1);
  // The lifted finger gets no update but still counts in the gesture, hence 2.
  EXPECT_EQ(log, (Log{"down 1", "update 1", "up 0", "tap 0", "gesture 2"}));
}

TEST_F(GesturesTest, SubscribersRunInTheOrderTheySubscribed) {
  Log order;
  TouchLibrary::OnGesture +=
      GestureHandler::FromLambda([&](const std::vector<Finger*>&) { order.push_back("pinch"); });
  TouchLibrary::OnGesture +=
      GestureHandler::FromLambda([&](const std::vector<Finger*>&) { order.push_back("pan"); });
  input->Tap({5, 5});
  // A tap spans two frames, the press and the lift, and the gesture fires in both.
  EXPECT_EQ(order, (Log{"pinch", "pan", "pinch", "pan"}));
}

TEST_F(GesturesTest, AFailingSubscriberIsLoggedAndTheOtherEventsGoOn) {
  Log order;
  TouchLibrary::OnGesture += GestureHandler::FromLambda([&](const std::vector<Finger*>&) {
    order.push_back("gesture");
    throw std::runtime_error("gesture failed");
  });
  TouchLibrary::OnFingerUp += Delegate<void(Finger&)>::FromLambda([&](Finger&) { order.push_back("up"); });
  input->Tap({5, 5});
  // The first gesture belongs to the press. In the lift's frame the up event comes before the
  // second gesture, and both throws are logged.
  EXPECT_EQ(order, (Log{"gesture", "up", "gesture"}));
  EXPECT_EQ(loggedErrors().size(), 2u);
}

TEST_F(GesturesTest, ANewEngineStartsWithoutTheLastOnesSubscribersAndFingers) {
  int calls = 0;
  TouchLibrary::OnFingerDown += Delegate<void(Finger&)>::FromLambda([&](Finger&) { ++calls; });
  input->TouchBegin(0, {1, 1});
  Step(1);
  EXPECT_EQ(calls, 1);
  // From here on the fixture's library and input belong to the engine that was shut down, so the
  // test adds a new library and queues its touch directly.
  Engine::Shutdown();
  EXPECT_TRUE(TouchLibrary::OnFingerDown.empty());
  EXPECT_TRUE(TouchLibrary::Fingers().empty());

  EngineOptions options;
  options.dataDir = dataDir();
  Engine& next = Engine::Create(options);
  GameObject::Create("TouchLibrary").AddComponent<TouchLibrary>();
  int nextCalls = 0;
  TouchLibrary::OnFingerDown += Delegate<void(Finger&)>::FromLambda([&](Finger&) { ++nextCalls; });
  Input::QueueTouch(0, TouchPhase::Began, {2, 2});
  next.RunFrames(1);
  // The old counter stays at 1: the new engine's touch reaches only the subscriber added after the
  // shutdown.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(nextCalls, 1);
}

}  // namespace
}  // namespace platform::touch
