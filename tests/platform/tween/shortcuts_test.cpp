/*
 * Runs the ready-made tweens for transforms, canvas components, scroll views and materials, and
 * checks the property each one writes, usually halfway and at the end. Where a halfway value is
 * compared the ease is set to linear, so that it is the plain mean of start and end. Several tests
 * also rely on the shortcut registering its component or material as the tween's target, which is
 * what lets Kill find it by address. TransformMoveTest runs one body over a table of move
 * shortcuts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/material_shortcuts.h"
#include "platform/tween/transform_shortcuts.h"

namespace platform::tween {
namespace {

class ShortcutsTest : public testing::EngineFixture {};

// The child sits under a parent at (10, 0, 0), so world and local values differ.
struct MoveCase {
  std::string name;
  std::function<Tween(Transform&)> start;
  // Expected local positions after half a second and after the full second of the move that start
  // creates.
  Vector3 localHalfway;
  Vector3 localEnd;
  // GoogleTest calls this to describe a parameter, so a failure shows the case name instead of raw
  // bytes.
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class TransformMoveTest : public ShortcutsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TransformMoveTest, ReachesItsEndThroughTheRightSpace) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.set_position(Vector3(10, 0, 0));
  Transform& child = GameObject::Create("child", &parent).transform();
  child.set_localPosition(Vector3(0, 2, 4));
  // The child starts at local (0, 2, 4), which is world (10, 2, 4). A world move to (12, 0, 0)
  // therefore ends at local (2, 0, 0) and passes (1, 1, 2) halfway, the same as a local move to
  // (2, 0, 0). Single-axis moves leave the other two coordinates as they were.
  GetParam().start(child).SetEase(Ease::Linear);
  Step(2, 0.25);
  EXPECT_EQ(child.localPosition(), GetParam().localHalfway);
  Step(2, 0.25);
  EXPECT_EQ(child.localPosition(), GetParam().localEnd);
}

// The lambda at the end turns each case name into a test name suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Moves, TransformMoveTest,
    ::testing::Values(
        MoveCase{"Move", [](Transform& t) { return DOMove(t, Vector3(12, 0, 0), 1); }, Vector3(1, 1, 2),
                 Vector3(2, 0, 0)},
        MoveCase{"MoveX", [](Transform& t) { return DOMoveX(t, 14, 1); }, Vector3(2, 2, 4), Vector3(4, 2, 4)},
        MoveCase{"MoveY", [](Transform& t) { return DOMoveY(t, 0, 1); }, Vector3(0, 1, 4), Vector3(0, 0, 4)},
        MoveCase{"MoveZ", [](Transform& t) { return DOMoveZ(t, 0, 1); }, Vector3(0, 2, 2), Vector3(0, 2, 0)},
        MoveCase{"LocalMove", [](Transform& t) { return DOLocalMove(t, Vector3(2, 0, 0), 1); },
                 Vector3(1, 1, 2), Vector3(2, 0, 0)},
        MoveCase{"LocalMoveX", [](Transform& t) { return DOLocalMoveX(t, 4, 1); }, Vector3(2, 2, 4),
                 Vector3(4, 2, 4)},
        MoveCase{"LocalMoveY", [](Transform& t) { return DOLocalMoveY(t, 4, 1); }, Vector3(0, 3, 4),
                 Vector3(0, 4, 4)},
        MoveCase{"LocalMoveZ", [](Transform& t) { return DOLocalMoveZ(t, 0, 1); }, Vector3(0, 2, 2),
                 Vector3(0, 2, 0)}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShortcutsTest, ScalesAndRotationsReachTheirEnds) {
  Transform& t = GameObject::Create("thing").transform();
  DOScale(t, 3, 1).SetEase(Ease::Linear);
  DORotate(t, Vector3(0, 90, 0), 1).SetEase(Ease::Linear);
  // Scale goes from 1 to 3 and reads 2 halfway; both tweens run on the same transform without
  // disturbing each other.
  Step(2, 0.25);
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(t.rotation(), Quaternion::Euler(0, 45, 0));
  Step(2, 0.25);
  EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(t.rotation(), Quaternion::Euler(0, 90, 0));

  Transform& child = GameObject::Create("child", &t).transform();
  DOLocalRotate(child, Vector3(0, 0, 90), 1);
  // The parent turns back while the child turns, which shows that the child's rotation is driven
  // in local space. No ease is set because only the ends are compared.
  DORotateQuaternion(t, Quaternion::identity(), 1);
  Step(4, 0.25);
  EXPECT_EQ(child.localRotation(), Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(t.rotation(), Quaternion::identity());
}

TEST_F(ShortcutsTest, LookAtAboutTheVerticalAxisKeepsTheTilt) {
  Transform& vehicle = GameObject::Create("vehicle").transform();
  vehicle.set_rotation(Quaternion::Euler(20, 0, 0));  // nose down, facing +z
  const float tiltBefore = vehicle.forward().y;
  // The target is 30 units up, but the turn is limited to the vertical axis: the nose swings from
  // +z to +x while forward.y keeps its tilted value, about -0.34.
  DOLookAt(vehicle, Vector3(5, 30, 0), 0.3f, AxisConstraint::Y).SetEase(Ease::OutCirc);
  Step(2, 0.25);
  Vector3 forward = vehicle.forward();
  EXPECT_NEAR(forward.y, tiltBefore, 1e-5f);
  EXPECT_NEAR(forward.z, 0, 1e-5f);
  EXPECT_GT(forward.x, 0);

  Transform& eye = GameObject::Create("eye").transform();
  // Without a constraint the height counts, so a target straight above the origin makes the eye
  // look straight up.
  DOLookAt(eye, Vector3(0, 5, 0), 0.3f);
  Step(2, 0.25);
  EXPECT_EQ(eye.forward(), Vector3(0, 1, 0));
}

TEST_F(ShortcutsTest, UiShortcutsMoveFadeAndTintTheirComponents) {
  GameObject& panel = ui::CreateUiObject("panel");
  ui::RectTransform& rect = ui::RectOf(panel);
  auto& group = panel.AddComponent<ui::CanvasGroup>();
  auto& image = panel.AddComponent<ui::Image>();
  image.set_color(Color(1, 1, 1, 1));
  rect.set_anchoredPosition(Vector2(0, 50));
  DOAnchorPos(rect, Vector2(100, 0), 1).SetEase(Ease::Linear);
  DOFade(group, 0, 1).SetEase(Ease::Linear);
  DOColor(image, Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  // Halfway from (0, 50) to (100, 0) is (50, 25); the tint keeps blue at 1 while red and green
  // drop to 0.5.
  Step(2, 0.25);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(50, 25));
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_EQ(image.color(), Color(0.5f, 0.5f, 1, 1));
  Step(2, 0.25);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(100, 0));
  EXPECT_EQ(group.alpha, 0);

  // Fading an image changes only its alpha and leaves the blue from the earlier tint.
  DOFade(image, 0.25f, 1);
  // The Y and X tweens run on one rect at the same time. Each must write only its own axis, or the
  // later writer would undo the other.
  DOAnchorPosY(rect, 40, 1);
  DOAnchorPosX(rect, -20, 1, true);
  Step(4, 0.25);
  EXPECT_EQ(image.color(), Color(0, 0, 1, 0.25f));
  EXPECT_EQ(rect.anchoredPosition(), Vector2(-20, 40));
}

TEST_F(ShortcutsTest, KillingAComponentsTweensStopsOnlyThose) {
  GameObject& card = ui::CreateUiObject("card");
  ui::RectTransform& rect = ui::RectOf(card);
  auto& group = card.AddComponent<ui::CanvasGroup>();
  group.alpha = 0;
  DOFade(group, 1, 1).SetEase(Ease::Linear);
  DOAnchorPos(rect, Vector2(0, 100), 1).SetEase(Ease::Linear);
  Step(1, 0.25);
  // The fade's target is the group component and not its game object, so the rect's tween on the
  // same object goes on to its end.
  EXPECT_EQ(Kill(&group), 1);
  Step(3, 0.25);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 100));
}

TEST_F(ShortcutsTest, AScrollViewGlidesToANormalisedPosition) {
  // A 200 × 200 viewport over a 600 high list anchored to its top: 400 pixels to scroll.
  GameObject& view = ui::CreateUiObject("Viewport");
  ui::RectOf(view).set_sizeDelta({200, 200});
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.horizontal = false;
  ui::RectTransform& content = ui::RectOf(ui::CreateUiObject("Content", &view.transform()));
  content.set_anchorMin({0, 1});
  // Stretched across the viewport with no extra width, the content is exactly as wide as the view,
  // which leaves nothing to scroll sideways.
  content.set_anchorMax({1, 1});
  content.set_pivot({0.5f, 1});
  content.set_sizeDelta({0, 600});
  scroll.content = &content;
  // A position of 1 is the top and 0 the bottom, so going to 0 raises the content's y from 0 to
  // the full 400, with 200 at half time.
  DOVerticalNormalizedPos(scroll, 0, 1).SetEase(Ease::Linear);
  Step(2, 0.25);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-5f);
  EXPECT_NEAR(content.anchoredPosition().y, 200, 1e-3f);
  Step(2, 0.25);
  EXPECT_NEAR(content.anchoredPosition().y, 400, 1e-3f);
  DONormalizedPos(scroll, Vector2(0, 1), 0.5f);
  DOHorizontalNormalizedPos(scroll, 1, 0.5f);  // nothing to scroll sideways: no change
  Step(2, 0.25);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);
  // Finished tweens have already been dropped, so none is left to kill for this target.
  EXPECT_EQ(Kill(&scroll), 0);
}

TEST_F(ShortcutsTest, AnAnchoredPunchReturnsToItsStart) {
  ui::RectTransform& rect = ui::RectOf(ui::CreateUiObject("slot"));
  rect.set_anchoredPosition(Vector2(7, 7));
  DOPunchAnchorPos(rect, Vector2(0, 30), 0.5f, 10, 1);
  // 5 frames are 0.08 s, inside the half-second punch; 35 frames in total are 0.58 s, after it.
  Step(5, 1.0 / 60);
  EXPECT_NE(rect.anchoredPosition(), Vector2(7, 7));
  Step(30, 1.0 / 60);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(7, 7));
}

TEST_F(ShortcutsTest, MaterialPropertiesTweenByNameAndStopWithTheirMaterial) {
  render::Material material;
  material.SetColor("_Color", Color(0, 0, 0, 1));
  material.SetFloat("_Glow", 2);
  DOColor(material, Color(1, 0, 0, 1), "_Color", 1).SetEase(Ease::Linear);
  DOFloat(material, 4, "_Glow", 1).SetEase(Ease::Linear);
  Step(2, 0.25);
  EXPECT_EQ(material.GetColor("_Color"), Color(0.5f, 0, 0, 1));
  EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 3);
  // Both tweens have the material as their target, whichever property they drive. The glow,
  // halfway from 2 to 4, then stays at 3.
  EXPECT_EQ(Kill(&material), 2);
  Step(2, 0.25);
  EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 3);
  EXPECT_FALSE(material.HasProperty("_Other"));
}

}  // namespace
}  // namespace platform::tween
