#pragma once
// Steps frames in the engine's phase order on a fake clock, for tests that need no scene.

#include <algorithm>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/async/unobserved.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"
#include "platform/engine/timing.h"

namespace platform::async::test {

struct Moment {
  int frame = 0;
  std::optional<Timing> phase;
  friend bool operator==(const Moment&, const Moment&) = default;
};

inline Moment Now() {
  return {Time::frameCount, PlayerLoop::CurrentPhase()};
}

class FrameDriver {
 public:
  FrameDriver() {
    PlayerLoop::Clear();
    Time::Reset();
  }
  ~FrameDriver() {
    PlayerLoop::Clear();
    Time::Reset();
  }
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // One frame after `realSeconds` of wall clock: frame time is clamped as the engine clamps it, game
  // time follows the time scale, fixed steps drain the accumulator.
  void Step(double realSeconds = 0.02) {
    Time::realtimeSinceStartup += realSeconds;
    Time::unscaledDeltaTime = std::min(static_cast<float>(realSeconds), Time::maximumDeltaTime);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;
    PlayerLoop::BeginFrame();
    PlayerLoop::Run(Timing::Initialization);
    fixedAccumulator_ += Time::deltaTime;
    for (int steps = 0; steps < 8 && fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime; ++steps) {
      fixedAccumulator_ -= Time::fixedDeltaTime;
      Time::fixedTime += Time::fixedDeltaTime;
      PlayerLoop::Run(Timing::FixedUpdate);
    }
    PlayerLoop::Run(Timing::Update);
    PlayerLoop::Run(Timing::LateUpdate);
    PlayerLoop::Run(Timing::PostLateUpdate);
  }

  void Steps(int frames, double realSeconds = 0.02) {
    for (int i = 0; i < frames; ++i) Step(realSeconds);
  }

  // Runs `action` once, in `phase` of the next frame that runs that phase.
  template <class F>
  static void At(Timing phase, F action) {
    PlayerLoop::Add(phase, [action = std::move(action)]() mutable {
      action();
      return true;
    });
  }

 private:
  float fixedAccumulator_ = 0;
};

// A frame driver plus a count of faults that reached the unobserved-exception handler.
class AsyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUnobservedExceptionHandler([this](std::exception_ptr) { ++unobserved_; });
  }
  void TearDown() override { SetUnobservedExceptionHandler({}); }

  FrameDriver frames_;
  int unobserved_ = 0;
};

}  // namespace platform::async::test
