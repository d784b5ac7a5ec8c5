/*
 * Steps frames of chosen length and checks when TimeService runs its interval callbacks and
 * late-update ticks. Intervals follow scaled game time and are called at most once in a frame,
 * while ticks come once per frame whatever the time scale. Callbacks are identified by receiver
 * and method, so an equal one built later can remove a registration or be refused as a duplicate.
 * Listener notes frame numbers, which the tests compare with the frame of registration.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/time/time_service.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::Time;

// Counts the frames in which it was called.
struct Listener {
  std::vector<int> frames;
  void OnInterval() { frames.push_back(Time::frameCount); }
  void OnOther() { frames.push_back(Time::frameCount); }
};

class TimeServiceTest : public testing::GameServicesFixture {
 protected:
  // Starts the service on first use and returns the running one afterwards, so tests can call it
  // freely without starting a second.
  TimeService& Service() { return TimeService::TryGet() ? TimeService::Get() : StartService<TimeService>(); }

  void StepEach(const std::vector<double>& dts) {
    for (double dt : dts) Step(1, dt);
  }
};

struct IntervalCase {
  std::string name;
  float interval;
  float timeScale;
  std::vector<double> frameSeconds;
  std::vector<int> expectedFrames;  // counted from the frame after registration
};

class TimeServiceIntervalTable : public TimeServiceTest,
                                 public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(TimeServiceIntervalTable, FiresOnTheScaledClock) {
  const IntervalCase& c = GetParam();
  Time::maximumDeltaTime = 10;  // lets one frame span several intervals
  Listener listener;
  Service().RegisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval), c.interval);
  Time::timeScale = c.timeScale;
  // The absolute frame number depends on what the fixture ran before, so frames are compared
  // relative to this one.
  const int registeredAt = Time::frameCount;

  StepEach(c.frameSeconds);

  std::vector<int> fired;
  for (int frame : listener.frames) fired.push_back(frame - registeredAt);
  EXPECT_EQ(fired, c.expectedFrames);
}

// After the 3 s frame the calls due at 1, 2 and 3 s shrink to one, and the next is due at 4 s,
// four quarter-second frames later: {1, 5}. After a 1.5 s frame the next call is still due at 2 s
// and not at 2.5 s, hence {1, 3}. Quarter seconds are exact in binary, so the sums hit the due
// times without rounding error.
INSTANTIATE_TEST_SUITE_P(
    Intervals, TimeServiceIntervalTable,
    ::testing::Values(
        IntervalCase{"FirstCallOneIntervalAfterRegistration", 1.0f, 1, std::vector<double>(9, 0.25), {4, 8}},
        IntervalCase{"AtMostOncePerFrame", 0.25f, 1, {0.5, 0.5, 1.0}, {1, 2, 3}},
        IntervalCase{"NoCatchUpAfterALongFrame", 1.0f, 1, {3.0, 0.25, 0.25, 0.25, 0.25}, {1, 5}},
        IntervalCase{"KeepsItsPhaseAfterALateCall", 1.0f, 1, {1.5, 0.25, 0.25}, {1, 3}},
        IntervalCase{"TimeScaleZeroStopsIt", 0.25f, 0, std::vector<double>(8, 0.25), {}},
        IntervalCase{"TimeScaleTwoDoublesIt", 1.0f, 2, std::vector<double>(4, 0.25), {2, 4}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TimeServiceTest, RegisteringTheSameCallbackTwiceIsIgnored) {
  Listener listener;
  Service().RegisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval), 1.0f);
  Service().RegisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval), 0.25f);

  // Two seconds in all: a 1 s interval gives two calls, while 0.25 s would give eight.
  StepEach(std::vector<double>(8, 0.25));

  EXPECT_EQ(listener.frames.size(), 2u);  // the first registration's 1 s, not 0.25 s, and not twice
}

TEST_F(TimeServiceTest, UnregisterThenRegisterRearmsTheInterval) {
  Listener listener;
  const auto callback = TimeService::Callback::From(&listener, &Listener::OnInterval);
  Service().RegisterInterval(callback, 1.0f);
  // Stops a quarter second short of the first call. If this time survived the new registration,
  // the callback would run in the very next frame.
  StepEach({0.25, 0.25, 0.25});

  // A handler built anew from the same receiver and method removes the registration.
  Service().UnregisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval));
  Service().RegisterInterval(callback, 1.0f);
  const int rearmedAt = Time::frameCount;
  StepEach({0.25, 0.25, 0.25});
  EXPECT_TRUE(listener.frames.empty());

  // The fourth frame since the new registration completes a full second.
  Step(1, 0.25);
  EXPECT_EQ(listener.frames, std::vector<int>{rearmedAt + 4});

  Service().UnregisterInterval(callback);
  StepEach(std::vector<double>(8, 0.25));
  EXPECT_EQ(listener.frames.size(), 1u);
}

TEST_F(TimeServiceTest, TheFrameOfARegistrationDoesNotCountTowardsItsInterval) {
  Listener listener;
  // Started ahead of the frame, so that the loop callback below has nothing to do but register.
  StartService<TimeService>();
  // Registered at the start of a frame, before the intervals of that frame run.
  platform::PlayerLoop::Add(platform::Timing::Initialization, [&] {
    // Should this run again in a later frame, the repeat is ignored as a duplicate and the first
    // registration keeps its timing.
    Service().RegisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval), 0.5f);
    return true;
  });
  Step(1, 0.25);
  const int registeredAt = Time::frameCount;

  StepEach({0.25, 0.25});

  // With 0.25 s frames the 0.5 s interval ends two frames later; if the registering frame counted,
  // the call would come after one.
  EXPECT_EQ(listener.frames, std::vector<int>{registeredAt + 2});
}

TEST_F(TimeServiceTest, ACallbackRemovedByAnEarlierOneDoesNotRunAndAThrowingOneIsLogged) {
  Listener removed;
  const auto removedCallback = TimeService::Callback::From(&removed, &Listener::OnInterval);
  int throwingCalls = 0;
  // Registered first, so that it runs before the callback it removes. Both are due in the same
  // frame, which makes the removal happen while the service is going through its callbacks.
  Service().RegisterInterval(TimeService::Callback::FromLambda([&] {
                               ++throwingCalls;
                               Service().UnregisterInterval(removedCallback);
                               throw std::runtime_error("interval failed");
                             }),
                             0.25f);
  Service().RegisterInterval(removedCallback, 0.25f);
  Listener after;
  Service().RegisterInterval(TimeService::Callback::From(&after, &Listener::OnInterval), 0.25f);

  StepEach({0.25, 0.25});

  // Throwing does not cancel the registration: the callback runs in both frames, and the one
  // registered last does too.
  EXPECT_EQ(throwingCalls, 2);
  EXPECT_TRUE(removed.frames.empty());
  EXPECT_EQ(after.frames.size(), 2u);
  ASSERT_FALSE(loggedErrors().empty());
  EXPECT_NE(loggedErrors().front().find("interval failed"), std::string::npos);
}

TEST_F(TimeServiceTest, LateUpdateTicksRunInEveryLateUpdateWhileRegistered) {
  std::vector<std::optional<platform::Timing>> phases;
  const auto tick =
      TimeService::Callback::FromLambda([&] { phases.push_back(platform::PlayerLoop::CurrentPhase()); });
  Service().RegisterLateUpdateTick(tick);
  // The repeat is ignored: three frames give three entries below, not six.
  Service().RegisterLateUpdateTick(tick);

  Time::timeScale = 0;  // ticks are per frame, not on the game clock
  Step(3);
  Service().UnregisterLateUpdateTick(tick);
  Step(2);

  // One comparison checks both the number of calls and that each ran during the LateUpdate phase;
  // the two frames after unregistering add nothing.
  EXPECT_EQ(phases, std::vector<std::optional<platform::Timing>>(3, platform::Timing::LateUpdate));
}

TEST_F(TimeServiceTest, NothingRunsAfterDispose) {
  Listener listener;
  Service().RegisterInterval(TimeService::Callback::From(&listener, &Listener::OnInterval), 0.25f);
  // OnOther writes to the same list as OnInterval, so the single check at the end covers the
  // interval and the tick.
  Service().RegisterLateUpdateTick(TimeService::Callback::From(&listener, &Listener::OnOther));
  Service().Dispose();

  StepEach({0.25, 0.25});

  EXPECT_TRUE(listener.frames.empty());
}

}  // namespace
}  // namespace hollin
