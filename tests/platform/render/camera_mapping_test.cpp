/*
 * Checks how a camera maps between world and screen space, and which camera counts as the main
 * one. The fixture sets the screen size through the engine options, and each test adds its cameras
 * as new game objects. Expected pixels follow from that size and the camera's position, so
 * changing either constant shifts them.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 800;

class CameraMappingTest : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = WIDTH;
    options.device.screenHeight = HEIGHT;
  }

  Camera& MakeCamera(bool orthographic, Vector3 position, Vector3 euler, const char* tag = "Untagged") {
    GameObject& object = GameObject::Create("Camera");
    object.tag = tag;
    object.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    return camera;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraMappingTest, WorldToScreenAndBackRoundTripsForBothProjections) {
  struct Case {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
  };
  const Case cases[] = {
      {false, {0, 0, -10}, {0, 0, 0}, {1.5f, -2, 3}},
      {false, {3, 12, -4}, {50, 30, 0}, {4, 1, 6}},
      {true, {0, 0, -10}, {0, 0, 0}, {2, 3, 5}},
      {true, {5, 20, 5}, {90, 0, 0}, {6, 0, 4}},  // top-down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "orthographic " << c.orthographic << " euler " << c.euler.x << "," << c.euler.y);
    Camera& camera = MakeCamera(c.orthographic, c.position, c.euler);
    // The z of the result is the depth in front of the camera, which ScreenToWorldPoint needs to
    // find the way back from a pixel.
    Vector3 screen = camera.WorldToScreenPoint(c.world);
    EXPECT_GT(screen.z, 0) << "the point is in front of the camera";
    ExpectNear(camera.ScreenToWorldPoint(screen), c.world, 1e-3f);
    // The ray through that pixel passes through the point.
    Ray ray = camera.ScreenPointToRay(screen);
    // Projecting the point onto the ray gives the distance to the nearest spot on it.
    // GetPoint(along) matches the world point only if the ray passes through it, wherever on that
    // line the ray starts.
    Vector3 toPoint = c.world - ray.origin;
    float along = Vector3::Dot(toPoint, ray.direction());
    ExpectNear(ray.GetPoint(along), c.world, 1e-3f);
  }
}

TEST_F(CameraMappingTest, ScreenCoordinatesArePixelsFromTheBottomLeft) {
  Camera& perspective = MakeCamera(false, {0, 0, -10}, {0, 0, 0});
  // The camera looks along +z from z = -10, so the origin lies straight ahead: pixel (200, 400) at
  // depth 10.
  ExpectNear(perspective.WorldToScreenPoint({0, 0, 0}), {WIDTH / 2.0f, HEIGHT / 2.0f, 10}, 1e-3f);

  // Orthographic size 5: the screen is 10 units high, so a point 5 units up sits on the top edge and one
  // 2.5 units right (half the width at aspect 1/2) on the right edge.
  Camera& ortho = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
  ExpectNear(ortho.WorldToScreenPoint({2.5f, 5, 0}), {WIDTH, HEIGHT, 10}, 1e-3f);
  ExpectNear(ortho.WorldToScreenPoint({-2.5f, -5, 0}), {0, 0, 10}, 1e-3f);
  EXPECT_FLOAT_EQ(ortho.aspect(), 0.5f);
}

TEST_F(CameraMappingTest, MainIsTheFirstEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  // An untagged camera exists first, so being the oldest is not enough to be main.
  MakeCamera(false, {}, {});
  Camera& first = MakeCamera(false, {}, {}, MAIN_CAMERA_TAG);
  Camera& second = MakeCamera(true, {}, {}, MAIN_CAMERA_TAG);
  EXPECT_EQ(Camera::main(), &first);
  first.set_enabled(false);
  EXPECT_EQ(Camera::main(), &second);
  // The immediate form removes the camera within this call, so the lookup can be checked without a
  // frame in between.
  Object::DestroyImmediate(&second.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform::render
