/*
 * Runs SmoothDamp frame by frame, for floats and for vectors, and checks that values settle on the
 * target without passing it. The caller owns the velocity: it goes in by reference and carries the
 * motion from one call to the next, so each moving value needs its own variable. Long frames,
 * paused frames, the speed limit and the default time step are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "tests/platform/engine/math_expect.h"

namespace platform {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

TEST(SmoothDamp, ConvergesWithoutOvershootAtAnyFrameRate) {
  // The longest step, 2 s, is far above the smoothing time of 0.3 s; even then the value may not
  // swing past the target.
  for (float dt : {FRAME, 0.1f, 0.5f, 2.0f}) {
    SCOPED_TRACE(dt);
    float position = 0;
    float velocity = 0;
    float previous = position;
    for (int frame = 0; frame < 600; ++frame) {
      position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, Mathf::Infinity, dt);
      ASSERT_LE(position, 10.0f);
      ASSERT_GE(position, previous);  // never turns back
      previous = position;
    }
    EXPECT_NEAR(position, 10, 1e-3f);
  }
}

TEST(SmoothDamp, ApproachesFromAboveAndStopsDeadOnArrival) {
  float position = 10;
  float velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    position = Mathf::SmoothDamp(position, -4, velocity, 0.2f, Mathf::Infinity, FRAME);
    ASSERT_GE(position, -4.0f);
  }
  EXPECT_NEAR(position, -4, 1e-3f);

  // One long frame lands exactly on the target with no velocity left to swing back.
  velocity = 50;
  // At speed 50 a whole second would carry the value far beyond 10. It must end exactly on the
  // target, with the velocity cleared.
  EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10, velocity, 0.1f, Mathf::Infinity, 1.0f), 10);
  EXPECT_EQ(velocity, 0);

  // A paused frame moves nothing and leaves no NaN behind.
  velocity = 0;
  // With a zero step, deriving a velocity from distance over time would be 0 / 0.
  EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.1f, Mathf::Infinity, 0), 10);
  EXPECT_FALSE(std::isnan(velocity));
}

TEST(SmoothDamp, MaxSpeedLimitsHowFarTheTargetPulls) {
  float free = 0, freeVelocity = 0;
  float limited = 0, limitedVelocity = 0;
  // Sixty frames make one second, so a limit of 2 units per second leaves the value near 2 while
  // the free one is past halfway.
  for (int frame = 0; frame < 60; ++frame) {
    free = Mathf::SmoothDamp(free, 100, freeVelocity, 0.5f, Mathf::Infinity, FRAME);
    limited = Mathf::SmoothDamp(limited, 100, limitedVelocity, 0.5f, 2.0f, FRAME);
  }
  EXPECT_GT(free, 50);
  EXPECT_LT(limited, 3);  // about 2 units per second
  EXPECT_GT(limited, 1);
}

TEST(SmoothDamp, VectorsConvergeAlongTheLineWithoutOvershoot) {
  const Vector3 target(3, -1, 8);
  Vector3 position(-2, 4, 0);
  Vector3 velocity;
  float distance = Vector3::Distance(position, target);
  for (int frame = 0; frame < 600; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, FRAME);
    float now = Vector3::Distance(position, target);
    // The components move in different directions, so progress is measured as distance; the margin
    // absorbs rounding.
    ASSERT_LE(now, distance + 1e-5f);
    distance = now;
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));
  velocity = {50, 0, 0};  // would carry it past the target in one long frame
  EXPECT_TRUE(Near(Vector3::SmoothDamp({0.9f, 0, 0}, {1, 0, 0}, velocity, 0.1f, Mathf::Infinity, 1.0f),
                   {1, 0, 0}, 0));
  EXPECT_TRUE(Near(velocity, Vector3::zero(), 0));

  Vector2 flat(10, 10);
  Vector2 flatVelocity;
  for (int frame = 0; frame < 600; ++frame) {
    flat = Vector2::SmoothDamp(flat, Vector2::zero(), flatVelocity, 0.25f, Mathf::Infinity, FRAME);
    ASSERT_GE(flat.x, 0.0f);
  }
  EXPECT_NEAR(flat.magnitude(), 0, 1e-3f);
}

TEST(SmoothDamp, DefaultsToTheFrameDeltaTime) {
  // deltaTime is shared by the whole process, so it is put back at the end. EXPECT, unlike ASSERT,
  // carries on after a failure and still reaches that line.
  float savedDelta = Time::deltaTime;
  Time::deltaTime = 0;
  float velocity = 0;
  EXPECT_EQ(Mathf::SmoothDamp(0, 10, velocity, 0.3f), 0);
  Time::deltaTime = FRAME;
  EXPECT_GT(Mathf::SmoothDamp(0, 10, velocity, 0.3f), 0);
  Time::deltaTime = savedDelta;
}

}  // namespace
}  // namespace platform
