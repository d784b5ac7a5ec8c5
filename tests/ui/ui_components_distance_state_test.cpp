/*
 * Runs a distance trigger against a table of target paths and compares the show and hide events it
 * raises. Each row wires a fresh trigger while its object is inactive, activates it, then moves
 * the target and steps one frame per position. Events are expected only when the inside or outside
 * state changes, with initState as the state before the first frame. A separate test covers a
 * trigger that has no target.
 */
#include <string>
#include <vector>

#include "frame/configs/float_value.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/engine_fixture.h"
#include "ui/components/set_distance_state.h"

namespace hollin {
namespace {

using Type = SetDistanceState::DistanceType;

// The component sits at the origin; the target moves to one position per frame.
struct DistanceCase {
  std::string name;
  Type type;
  // Reaches the trigger directly for Type::Float and through a FloatValue for Type::FloatValue, so
  // both sources run against the same kind of row.
  float limit;
  // The state the first frame is compared with: true and a target at 100 gives a hide, true and a
  // target at 1 gives nothing.
  bool initState;
  // When true, only the distance along the ground counts: a target at (3, 10, 0) is 3 away instead
  // of about 10.4.
  bool groundLevel;
  // The number of entries is also the number of frames stepped.
  std::vector<platform::Vector3> targetPerFrame;
  std::vector<std::string> expectedTrace;
};

class SetDistanceStateTable : public platform::testing::EngineFixture,
                              public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(SetDistanceStateTable, RaisesOnEnteringAndLeaving) {
  const DistanceCase& c = GetParam();
  FloatValue shared;
  shared.value = c.limit;
  platform::GameObject& target = platform::GameObject::Create("Target");
  platform::GameObject& object = platform::GameObject::Create("Trigger");
  // Inactive while wired, so that Awake sees the designer's values.
  object.SetActive(false);
  auto& trigger = object.AddComponent<SetDistanceState>();
  trigger.type = c.type;
  if (c.type == Type::Float) {
    trigger.distanceFloat = c.limit;
  } else {
    // The trigger holds a pointer to this local, which lives until the test body ends.
    trigger.distance = &shared;
  }
  trigger.initState = c.initState;
  trigger.useGroundLevelDistance = c.groundLevel;
  trigger.distanceTargetTransform = &target.transform();
  std::vector<std::string> trace;
  trigger.onShow.Add(platform::Event<>::Handler::FromLambda([&] { trace.push_back("show"); }));
  trigger.onHide.Add(platform::Event<>::Handler::FromLambda([&] { trace.push_back("hide"); }));
  object.SetActive(true);

  for (const platform::Vector3& position : c.targetPerFrame) {
    // The target moves before the step, so the frame's update already sees the new position.
    target.transform().set_position(position);
    Step();
  }

  EXPECT_EQ(trace, c.expectedTrace);
  EXPECT_TRUE(loggedErrors().empty());
}

// Inside means strictly nearer than the limit, so 5 against a limit of 5 is outside, on the x, y
// or z axis alike. In StayingInsideShowsOnce the second position is about 2.8 away, still inside,
// so no second show follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetDistanceStateTable,
    ::testing::Values(
        DistanceCase{"InsideShows", Type::Float, 5, false, false, {{3, 0, 0}}, {"show"}},
        DistanceCase{"AtTheLimitIsOutside", Type::Float, 5, true, false, {{5, 0, 0}}, {"hide"}},
        DistanceCase{"AtTheLimitFromOutsideRaisesNothing", Type::Float, 5, false, false, {{0, 0, 5}}, {}},
        DistanceCase{
            "FarWithInitStateHidesOnTheFirstFrame", Type::Float, 5, true, false, {{100, 0, 0}}, {"hide"}},
        DistanceCase{"FarWithoutInitStateRaisesNothing", Type::Float, 5, false, false, {{100, 0, 0}}, {}},
        DistanceCase{"NearWithInitStateRaisesNothing", Type::Float, 5, true, false, {{1, 0, 0}}, {}},
        DistanceCase{
            "StayingInsideShowsOnce", Type::Float, 5, false, false, {{1, 0, 0}, {2, 0, 2}}, {"show"}},
        DistanceCase{"EnterLeaveEnter",
                     Type::Float,
                     5,
                     false,
                     false,
                     {{1, 0, 0}, {9, 0, 0}, {0, 0, 4}},
                     {"show", "hide", "show"}},
        DistanceCase{"HeightCounts", Type::Float, 5, false, false, {{3, 10, 0}}, {}},
        DistanceCase{"GroundLevelIgnoresHeight", Type::Float, 5, false, true, {{3, 10, 0}}, {"show"}},
        DistanceCase{"GroundLevelStillCountsTheGround", Type::Float, 5, false, true, {{6, 0, 0}}, {}},
        DistanceCase{"SharedValueIsTheLimit", Type::FloatValue, 5, false, false, {{4, 0, 0}}, {"show"}},
        DistanceCase{
            "SharedValueAtTheLimitIsOutside", Type::FloatValue, 5, true, false, {{0, 5, 0}}, {"hide"}}),
    [](const auto& info) { return info.param.name; });

using SetDistanceStateTest = platform::testing::EngineFixture;

// initState is true so that treating a missing target as far away would raise a hide and fail the
// test. Three frames with one expected message show that the error is not repeated each frame.
TEST_F(SetDistanceStateTest, WithoutATargetItLogsOnceAndRaisesNothing) {
  platform::GameObject& object = platform::GameObject::Create("Trigger");
  object.SetActive(false);
  auto& trigger = object.AddComponent<SetDistanceState>();
  trigger.type = Type::Float;
  trigger.distanceFloat = 5;
  trigger.initState = true;
  int raised = 0;
  trigger.onHide.Add(platform::Event<>::Handler::FromLambda([&] { ++raised; }));
  object.SetActive(true);

  Step(3);

  EXPECT_EQ(raised, 0);
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"SetDistanceState on Trigger has no distance target"});
}

}  // namespace
}  // namespace hollin
