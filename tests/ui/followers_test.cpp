/*
 * Each follower component runs frame by frame through the engine fixture, and its transform is
 * then compared with positions worked out by hand. The fixture's Follower<T> builds a target and a
 * follower whose target is set before it wakes, and targetTransform lets a test move or turn that
 * target later. Smoothing is checked against a copy of its own Pid3 controller; dampening is
 * checked by how far it lags and where it ends. The last two tests build their own objects,
 * because those components take their targets and offsets directly. Step without a frame time runs
 * at 60 frames per second, so frame counts below translate into seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/utils/pid3.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/testing/engine_fixture.h"
#include "ui/followers/rotate.h"
#include "ui/followers/set_relative_position.h"
#include "ui/followers/set_rotate_around_position.h"
#include "ui/followers/set_world_space_position.h"
#include "ui/followers/transform_dampening.h"
#include "ui/followers/transform_smoothing.h"

namespace hollin::testing {
namespace {

using platform::GameObject;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// std::isfinite is false for NaN and for both infinities, so one bad component is enough to fail.
bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class Followers : public platform::testing::EngineFixture {
 protected:
  // A follower at the origin and a target 10 units along x; the follower wakes with the target set.
  template <class T>
  T& Follower() {
    GameObject& target = GameObject::Create("Target");
    // The height of 4 gives y a distance of its own, so a test can tell an axis that is copied
    // from one that is smoothed.
    target.transform().set_position({10, 4, 0});
    targetTransform = &target.transform();
    GameObject& object = GameObject::Create("Follower");
    // Adding the component to an active object would wake it before SetTarget has run.
    object.SetActive(false);
    T& follower = object.AddComponent<T>();
    follower.SetTarget(targetTransform);
    object.SetActive(true);
    return follower;
  }

  // Null until Follower() has run. It points into the target object, which the scene keeps.
  platform::Transform* targetTransform = nullptr;
};

TEST_F(Followers, SmoothingStepsAtMostFiveTimesAFrameAndDropsTheRest) {
  TransformSmoothing& smoothing = Follower<TransformSmoothing>();
  // Smoothing stands still at the timeScale it is created with, as the next test shows, so a test
  // that wants movement has to set it.
  smoothing.timeScale = 1;
  // The same controller run by hand: five steps of 0.02 s from the start.
  Pid3 expected = smoothing.pidPos;
  // The controller was copied before any frame ran, so both runs start from the same state. Update
  // returns a displacement to add, not a new position.
  Vector3 position = Vector3::zero();
  for (int i = 0; i < 5; ++i)
    position = position + expected.Update(position, targetTransform->position(), 0.02f);

  // A frame of 0.15 s has room for seven whole steps of 0.02 s. Five are taken, which covers 0.10
  // s, and the remaining 0.05 s must not show up in the position.
  Step(1, 0.15);
  ExpectNear(smoothing.transform().position(), position, "five steps of 0.02 s");
  // Without this check the comparison above would also pass if neither run had moved.
  EXPECT_GT(smoothing.transform().position().x, 0.0f);
}

TEST_F(Followers, SmoothingWithNoTimeOrAnUnusableControllerHoldsStill) {
  TransformSmoothing& still = Follower<TransformSmoothing>();
  Step(3);
  ExpectNear(still.transform().position(), Vector3::zero(), "timeScale 0");

  still.timeScale = 1;
  // A NaN gain makes the controller's output NaN. Added to the position it would stay there for
  // good, since any sum with NaN is NaN.
  still.pidPos.kp = std::numeric_limits<float>::quiet_NaN();
  Step(3);
  ExpectNear(still.transform().position(), Vector3::zero(), "a NaN output counts as 0");
  EXPECT_TRUE(Finite(still.transform().forward()));
}

TEST_F(Followers, ForceSnapsAndClearsBothControllers) {
  TransformSmoothing& smoothing = Follower<TransformSmoothing>();
  smoothing.timeScale = 1;
  // The quarter turn gives Force a rotation to copy; an unturned target would already face the
  // same way as the follower.
  targetTransform->set_rotation(platform::Quaternion::Euler(0, 90, 0));
  Step(3);
  // The integral has to be non-zero here, or finding it zero after Force would prove nothing.
  ASSERT_NE(smoothing.pidPos.integral, Vector3::zero());
  smoothing.Force();
  ExpectNear(smoothing.transform().position(), targetTransform->position(), "snapped");
  ExpectNear(smoothing.transform().forward(), targetTransform->forward(), "turned");
  // An integral or last error left over from before the snap would push the follower away again in
  // the next step.
  for (const Pid3* pid : {&smoothing.pidPos, &smoothing.pidFwAxis}) {
    EXPECT_EQ(pid->integral, Vector3::zero());
    EXPECT_EQ(pid->lastError, Vector3::zero());
    EXPECT_EQ(pid->output, Vector3::zero());
  }

  // The controller for the forward axis comes before the one for the position. If the two were
  // swapped, PidFwAxis.kp would read 0 and PidPos.k would read 1.
  TransformSmoothingSettings settings{2, true, 3, 0.5f, Pid3(1, 1, 0, 0), Pid3(2, 0, 1, 0)};
  smoothing.ApplySettings(settings);
  const TransformSmoothingSettings back = smoothing.GetSettings();
  EXPECT_EQ(back.TimeScale, 2);
  EXPECT_TRUE(back.EnableSpeedFactor);
  EXPECT_EQ(back.SpeedFactor, 3);
  EXPECT_EQ(back.SpeedFactorSmoothTime, 0.5f);
  EXPECT_EQ(back.PidFwAxis.kp, 1);
  EXPECT_EQ(back.PidPos.k, 2);
}

TEST_F(Followers, DampeningLagsOnSmoothedAxesAndCopiesTheOthers) {
  TransformDampening& dampening = Follower<TransformDampening>();
  dampening.smoothPositionY = false;
  Step();
  const Vector3 at = dampening.transform().position();
  // An exact comparison is right here because y is copied, not computed.
  EXPECT_EQ(at.y, 4) << "copied at once";
  EXPECT_GT(at.x, 0.0f);
  EXPECT_LT(at.x, 1.0f) << "x lags behind";
  // Ten seconds of frames. Smoothing closes in on the target gradually, so the tolerance is ten
  // times the usual one.
  Step(600);
  ExpectNear(dampening.transform().position(), targetTransform->position(), "caught up", 1e-2f);
}

TEST_F(Followers, DampeningWithTheSpeedFactorOnStaysFiniteFromTheFirstFrame) {
  TransformDampening& dampening = Follower<TransformDampening>();
  dampening.enableSpeedFactor = true;
  dampening.speedFactor = 1;
  dampening.speedFactorSmoothTime = 0.5f;
  // Thirty frames are half a second, as long as the factor's smoothing time. The check sits inside
  // the loop because a NaN position would spoil each later frame, and the message names the first
  // bad one.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_TRUE(Finite(dampening.transform().position())) << "frame " << frame;
  }
  EXPECT_GT(dampening.transform().position().x, 0.0f) << "it follows once the factor grows";

  // The snap puts the follower at (10, 4, 0) before the target moves away, so finding it still
  // there shows that the NaN frame moved nothing.
  dampening.Force();
  dampening.timeScale = std::numeric_limits<float>::quiet_NaN();
  targetTransform->set_position({-5, 0, 0});
  Step();
  ExpectNear(dampening.transform().position(), {10, 4, 0}, "an unusable smoothing time leaves it in place");
}

TEST_F(Followers, ARelativePositionFollowsItsStateAndHoldsTheEndOfItsAnimation) {
  GameObject& object = GameObject::Create("Marker");
  object.transform().set_position({1, 2, 3});
  SetRelativePosition& relative = object.AddComponent<SetRelativePosition>();
  Step();
  ExpectNear(object.transform().position(), {1, 2, 3}, "no target: left in place");

  GameObject& target = GameObject::Create("Target");
  target.transform().set_position({100, 0, 0});
  // The offset runs from (0, 0, 0) to (0, 10, 0) in one second on a straight curve, so height and
  // time stay in proportion: 30 frames give a height of 5.
  relative.SetupAnimation(&target.transform(), 1, {0, 0, 0}, {0, 10, 0},
                          platform::anim::AnimationCurve::Linear(0, 0, 1, 1));
  relative.SetState(SetRelativePosition::State::Start);
  Step();
  ExpectNear(object.transform().position(), {100, 0, 0}, "start offset");
  relative.PlayAnimation();
  Step(30);
  EXPECT_EQ(relative.state, SetRelativePosition::State::Animating);
  // One frame raises the marker by 10 / 60, about 0.17, so the tolerance forgives up to two frames
  // of difference in when the animation starts.
  EXPECT_NEAR(object.transform().position().y, 5, 0.5f) << "halfway";
  // This makes 70 frames in all, about 1.17 s, which is past the duration of one second.
  Step(40);
  EXPECT_EQ(relative.state, SetRelativePosition::State::End);
  // The target moves after the animation is over, so the result shows that the end offset is still
  // added to the live position: (0, 0, 50) + (0, 10, 0).
  target.transform().set_position({0, 0, 50});
  Step();
  ExpectNear(object.transform().position(), {0, 10, 50}, "end offset");
}

TEST_F(Followers, SmallMoversOrbitPinAndSpin) {
  GameObject& target = GameObject::Create("Target");
  target.transform().set_position({0, 5, 0});
  GameObject& orbiter = GameObject::Create("Orbiter");
  SetRotateAroundPosition& orbit = orbiter.AddComponent<SetRotateAroundPosition>();
  orbit.target = &target.transform();
  // The length of 3 must not matter: only the direction counts, and distanceFromTarget sets the
  // radius of 2.
  orbit.normalizedOffset = {3, 0, 0};
  orbit.distanceFromTarget = 2;
  orbit.degreesPerSecond = 90;
  Step(60);  // one second of game time: a quarter turn about world up
  // The angle is taken from the game clock. At exactly one second it is 90 degrees, which puts the
  // orbiter at (0, 5, -2): a positive turn about up leads from +x towards -z.
  const float turned = platform::Time::time * 90 * platform::Mathf::Deg2Rad;
  ExpectNear(orbiter.transform().position(), {2 * std::cos(turned), 5, -2 * std::sin(turned)}, "orbit");

  GameObject& parent = GameObject::Create("Parent");
  parent.transform().set_position({10, 10, 10});
  GameObject& pinned = GameObject::Create("Pinned", &parent.transform());
  pinned.transform().set_localPosition({1, 1, 1});
  // The height is a world height. After the parent moves, x and z follow to 20 + 1 = 21, while y
  // stays at 2 instead of becoming 31.
  pinned.AddComponent<SetWorldSpacePosition>().verticalPosition = 2;
  parent.transform().set_position({20, 30, 20});
  Step();
  ExpectNear(pinned.transform().position(), {21, 2, 21}, "pinned height");

  GameObject& spinner = GameObject::Create("Spinner");
  spinner.AddComponent<Rotate>()._speed = {0, 60, 0};
  // Half a second at 60 degrees per second gives 30 degrees. A frame turns by one degree, so the
  // tolerance is half a frame.
  Step(30);
  EXPECT_NEAR(spinner.transform().eulerAngles().y, 30, 0.5f);
}

}  // namespace
}  // namespace hollin::testing
