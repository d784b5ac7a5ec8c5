#include <gtest/gtest.h>

#include "frame/utils/pid3.h"
#include "platform/engine/application.h"

namespace hollin {
namespace {

using platform::Application;
using platform::Vector3;

class Pid3StepTest : public ::testing::Test {
 protected:
  void TearDown() override { Application::targetFrameRate = -1; }
};

TEST_F(Pid3StepTest, OutputFollowsTheGainsScaledByFrameRateGainAndStep) {
  struct Case {
    int targetFrameRate;
    bool velocityControl;
    float limit;
    Vector3 expected;  // after one step from (0,0,0) to (6,0,0) of 0.5 s
  };
  // k 1, kp 0.2, ki 0.2, kd 0.1. s = f * 1 * 0.5; e = 6, integral = 3, derivative = 12:
  // output = s * (6 * 0.2 + 3 * 0.2 + 12 * 0.1) = 3 s.
  // With a limit of 2 the error is clamped to 2 * 0.5 = 1: output = s * (0.2 + 0.1 + 0.2) = 0.5 s.
  const Case cases[] = {
      {30, false, 0, {45, 0, 0}},
      {0, false, 0, {90, 0, 0}},  // below 1: 60
      {-1, false, 0, {90, 0, 0}},
      {30, true, 2, {7.5f, 0, 0}},
  };
  for (const auto& c : cases) {
    Application::targetFrameRate = c.targetFrameRate;
    Pid3 pid(1, 0.2f, 0.2f, 0.1f);
    pid.enableProportionalVelocityControl = c.velocityControl;
    pid.proportionalVelocityLimit = c.limit;
    EXPECT_EQ(pid.Update(Vector3::zero(), Vector3(6, 0, 0), 0.5f), c.expected) << c.targetFrameRate;
    EXPECT_EQ(pid.output, c.expected);
  }
}

TEST_F(Pid3StepTest, StateCarriesOverStepsAndResets) {
  Application::targetFrameRate = 30;
  Pid3 pid(2, 0, 1, 1);
  pid.Update(Vector3::zero(), Vector3(0, 4, 0), 0.5f);  // e 4, integral 2, derivative 8
  // Second step: e 2, integral 3, derivative -4, s = 30 * 2 * 0.5 = 30: output = 30 * (3 - 4) = -30.
  EXPECT_EQ(pid.Update(Vector3(0, 2, 0), Vector3(0, 4, 0), 0.5f), Vector3(0, -30, 0));
  EXPECT_EQ(pid.integral, Vector3(0, 3, 0));
  EXPECT_EQ(pid.lastError, Vector3(0, 2, 0));
  pid.K(0);
  EXPECT_EQ(pid.Update(Vector3(0, 2, 0), Vector3(0, 4, 0), 0.5f), Vector3::zero());
  pid.Reset();
  EXPECT_EQ(pid.integral, Vector3::zero());
  EXPECT_EQ(pid.lastError, Vector3::zero());
  EXPECT_EQ(pid.output, Vector3::zero());
}

TEST_F(Pid3StepTest, ZeroStepKeepsTheLastOutputInsteadOfDividingByZero) {
  Pid3 pid(1, 1, 1, 1);
  Vector3 last = pid.Update(Vector3::zero(), Vector3(1, 1, 1), 0.1f);
  Pid3 before = pid;
  EXPECT_EQ(pid.Update(Vector3::zero(), Vector3(5, 5, 5), 0), last);
  EXPECT_EQ(pid.Update(Vector3::zero(), Vector3(5, 5, 5), -1), last);
  EXPECT_EQ(pid.integral, before.integral);
  EXPECT_EQ(pid.lastError, before.lastError);
}

}  // namespace
}  // namespace hollin
