/*
 * Exercises static helpers that act on live engine objects: clearing children, deferred
 * destruction, activation, screen projection, image alpha, stopping tweens and setting the frame
 * rate. The tests run in an engine fixture whose Step advances frames by hand, so they can look at
 * the state both before and after the end of a frame. Objects that may die are watched through Ptr
 * handles, which turn false once the object is gone. The destruction tests also check
 * loggedErrors, so an error that was merely logged still fails them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame/utils/graphics_extensions.h"
#include "frame/utils/graphics_quality_helper.h"
#include "frame/utils/object_extension_methods.h"
#include "frame/utils/scene_component_extensions.h"
#include "frame/utils/tween_extension_methods.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::Ptr;
using platform::Vector3;

class Marker final : public platform::SceneComponent {};

using ObjectHelpersTest = platform::testing::EngineFixture;

TEST_F(ObjectHelpersTest, EveryClearFormDestroysAllChildrenAtFrameEndAndKeepsTheParent) {
  // The forms differ only in what they are given: the transform itself, or a component from which
  // the helper must find its way to the transform. Wrapping them in one signature lets the same
  // scenario run on each.
  const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> forms = {
      {"ClearHierarchy", [](GameObject& o) { ObjectExtensionMethods::ClearHierarchy(o.transform()); }},
      {"Clear(transform)", [](GameObject& o) { SceneComponentExtensions::Clear(o.transform()); }},
      {"Clear(component)",
       [](GameObject& o) { SceneComponentExtensions::Clear(o.GetOrAddComponent<Marker>()); }},
  };
  for (const auto& [label, clear] : forms) {
    SCOPED_TRACE(label);
    GameObject& parent = GameObject::Create("Parent");
    std::vector<Ptr<GameObject>> children;
    for (int i = 0; i < 3; ++i) {
      children.emplace_back(&GameObject::Create("Child", &parent.transform()));
    }
    children[1]->SetActive(false);  // inactive children go too
    // Hangs below a child and not below the parent, so it shows that destroying a child takes its
    // whole subtree along.
    Ptr<GameObject> grandchild(&GameObject::Create("Grandchild", &children[0]->transform()));

    clear(parent);
    EXPECT_EQ(parent.transform().childCount(), 3) << "destruction waits for the end of the frame";
    Step();
    Ptr<GameObject> parentHandle(&parent);
    EXPECT_TRUE(parentHandle);
    EXPECT_EQ(parent.transform().childCount(), 0);
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    // The second call finds no children; together with the empty error log below it shows that
    // clearing can be repeated.
    clear(parent);  // an empty hierarchy is fine
    Step();
    EXPECT_TRUE(loggedErrors().empty());
  }
}

TEST_F(ObjectHelpersTest, SafeDestroyIgnoresMissingAndDeadObjectsAndDestroysLiveOnes) {
  ObjectExtensionMethods::SafeDestroy(nullptr);
  ObjectExtensionMethods::SafeDestroy(Ptr<GameObject>());

  Ptr<GameObject> live(&GameObject::Create("Live"));
  ObjectExtensionMethods::SafeDestroy(live);
  EXPECT_TRUE(live) << "deferred to the end of the frame";
  ObjectExtensionMethods::SafeDestroy(live);  // twice in one frame
  Step();
  EXPECT_FALSE(live);
  ObjectExtensionMethods::SafeDestroy(live);  // already gone
  Step();

  Ptr<Marker> component(&GameObject::Create("Host").AddComponent<Marker>());
  // Taken while the component is alive, because afterwards there is no component left to ask for
  // its object.
  Ptr<GameObject> host(&component->gameObject());
  ObjectExtensionMethods::SafeDestroy(component);
  Step();
  EXPECT_FALSE(component);
  EXPECT_TRUE(host) << "destroying a component keeps its object";
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ObjectHelpersTest, SetActiveSwitchesTheCarryingObject) {
  Marker& marker = GameObject::Create("Host").AddComponent<Marker>();
  // The repeated values cover setting a state the object already has, besides the real switches in
  // both directions.
  for (bool active : {false, false, true, true, false}) {
    SceneComponentExtensions::SetActive(marker, active);
    EXPECT_EQ(marker.gameObject().activeSelf(), active);
  }
}

TEST_F(ObjectHelpersTest, ScreenPositionProjectsWorldObjectsAndKeepsUiRectangles) {
  // The camera is never moved, so a point 10 units along z lies on its axis; x and y come out as
  // half the pixel size and z as the distance of 10.
  GameObject& cameraObject = GameObject::Create("Camera");
  platform::render::Camera& camera = cameraObject.AddComponent<platform::render::Camera>();

  GameObject& world = GameObject::Create("World");
  world.transform().set_position({0, 0, 10});  // straight ahead: the middle of the screen
  const Vector3 projected = SceneComponentExtensions::GetScreenPosition(world.transform(), camera);
  EXPECT_NEAR(projected.x, camera.pixelWidth() / 2.0f, 1e-3f);
  EXPECT_NEAR(projected.y, camera.pixelHeight() / 2.0f, 1e-3f);
  EXPECT_NEAR(projected.z, 10, 1e-3f);

  // A RectTransform is what marks the object as UI here: its position is expected back
  // unprojected, although the same camera is passed in.
  GameObject& ui = GameObject::CreateWithTransform<platform::ui::RectTransform>("Ui");
  ui.transform().set_position({120, 45, 0});
  const Vector3 kept = SceneComponentExtensions::GetScreenPosition(ui.transform(), camera);
  EXPECT_FLOAT_EQ(kept.x, 120);
  EXPECT_FLOAT_EQ(kept.y, 45);
  EXPECT_FLOAT_EQ(kept.z, 0);
}

TEST_F(ObjectHelpersTest, BoundsOnScreenSpanAllEightCornersWithYRunningDown) {
  platform::render::Camera& camera = GameObject::Create("Camera").AddComponent<platform::render::Camera>();
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  // Pixels per unit at distance 1: half the screen height divided by the tangent of half the
  // vertical angle, which is converted from degrees. At distance 9 one unit covers focal / 9
  // pixels.
  const float focal = (h / 2) / std::tan(camera.fieldOfView / 2 * 3.14159265f / 180);
  struct Case {
    const char* label;
    bool orthographic;
    platform::Bounds box;
    platform::Rect expected;
  };
  // The second Bounds argument is the full size, so the first box spans x 0..2 and y 1..3. On a
  // screen 600 high that is 60 pixels per unit: y runs from 300 - 180 = 120 to 300 - 60 = 240, and
  // x from w/2 to w/2 + 120. The second box has its near face at z = 10 - 1 = 9 and reaches 1 unit
  // to each side.
  const Case cases[] = {
      // Orthographic, half-height 5 units: h / 10 pixels per unit; y 1..3 up becomes h/2 - 3 .. h/2 - 1.
      {"orthographic", true, platform::Bounds({1, 2, 10}, {2, 2, 2}),
       platform::Rect::MinMaxRect(w / 2, h / 2 - 3 * h / 10, w / 2 + 2 * h / 10, h / 2 - h / 10)},
      // Perspective: the near face (9 units away) sets the extents.
      {"perspective", false, platform::Bounds({0, 0, 10}, {2, 2, 2}),
       platform::Rect::MinMaxRect(w / 2 - focal / 9, h / 2 - focal / 9, w / 2 + focal / 9,
                                  h / 2 + focal / 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    camera.orthographic = c.orthographic;
    const platform::Rect rect = SceneComponentExtensions::Find2dBounds(c.box, camera);
    EXPECT_NEAR(rect.xMin(), c.expected.xMin(), 0.05f);
    EXPECT_NEAR(rect.yMin(), c.expected.yMin(), 0.05f);
    EXPECT_NEAR(rect.width, c.expected.width, 0.05f);
    EXPECT_NEAR(rect.height, c.expected.height, 0.05f);
  }
}

TEST_F(ObjectHelpersTest, SetAlphaKeepsTheColourChannels) {
  auto& image = GameObject::CreateWithTransform<platform::ui::RectTransform>("Image")
                    .AddComponent<platform::ui::Image>();
  image.set_color({0.2f, 0.4f, 0.6f, 1});
  // The values are applied in turn to one image, so a helper that scaled the colour by alpha would
  // lose it at 0 and fail again at 1.
  for (float alpha : {0.25f, 0.0f, 1.0f}) {
    GraphicsExtensions::SetAlpha(image, alpha);
    EXPECT_FLOAT_EQ(image.color().r, 0.2f);
    EXPECT_FLOAT_EQ(image.color().g, 0.4f);
    EXPECT_FLOAT_EQ(image.color().b, 0.6f);
    EXPECT_FLOAT_EQ(image.color().a, alpha);
  }
}

TEST_F(ObjectHelpersTest, SafeKillStopsOnlyALiveTweenWithoutCompletingIt) {
  // A default-constructed handle has no tween behind it, and SafeKill must accept that.
  platform::tween::Tween none;
  TweenExtensionMethods::SafeKill(none);

  float value = 0;
  int kills = 0;
  int completions = 0;
  // Each call builds a new tween that drives the shared value towards 1 and reports to the shared
  // counters. Everything is captured by reference, so the locals above must outlive the tweens.
  auto make = [&] {
    return platform::tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .OnKill([&] { ++kills; })
        .OnComplete([&] { ++completions; });
  };

  platform::tween::Tween running = make();
  Step(30);
  const float midway = value;
  ASSERT_GT(midway, 0.0f);
  ASSERT_LT(midway, 1.0f);
  TweenExtensionMethods::SafeKill(running);
  EXPECT_FALSE(running.IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completions, 0);
  // With the 30 frames already run this makes 90, the number that lets the second tween finish
  // below, so a tween still running would have moved the value.
  Step(60);
  EXPECT_FLOAT_EQ(value, midway) << "a killed tween stays where it was";
  TweenExtensionMethods::SafeKill(running);  // already killed
  EXPECT_EQ(kills, 1);

  // Gives the second tween a distance to cover again, since it reads its start from this variable.
  value = 0;
  platform::tween::Tween finished = make();
  Step(90);
  ASSERT_EQ(completions, 1);
  // Finishing may itself run the OnKill hook, so the count is taken afterwards and SafeKill only
  // has to leave it unchanged.
  const int killsAfterFinish = kills;
  TweenExtensionMethods::SafeKill(finished);
  EXPECT_EQ(kills, killsAfterFinish);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(ObjectHelpersTest, TargetFpsFollowsTheHighFpsPreference) {
  struct Case {
    const char* label;
    bool set;
    int pref;
    int fps;
  };
  const Case cases[] = {
      {"unset defaults to high", false, 0, 60},
      {"1 is high", true, 1, 60},
      {"0 is low", true, 0, 30},
      {"any other value is low", true, 2, 30},
  };
  // The frame rate is a static that outlives the test, so it is put back after the loop.
  const int before = platform::Application::targetFrameRate;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Preferences persist between cases; without this the value of an earlier case could be read
    // by a later one.
    platform::PlayerPrefs::DeleteKey(GraphicsQualityHelper::HIGH_FPS_MODE_PREF);
    if (c.set) platform::PlayerPrefs::SetInt(GraphicsQualityHelper::HIGH_FPS_MODE_PREF, c.pref);
    // No case expects -1, so a match proves that UpdateTargetFps wrote the value. Otherwise the
    // second case could pass on the 60 left by the first.
    platform::Application::targetFrameRate = -1;
    GraphicsQualityHelper::UpdateTargetFps();
    EXPECT_EQ(platform::Application::targetFrameRate, c.fps);
  }
  platform::Application::targetFrameRate = before;
}

}  // namespace
}  // namespace hollin
