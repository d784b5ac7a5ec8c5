/*
 * Configures TweenAnimation components through their public fields and then plays them, either
 * automatically once frames run or by calls such as DORestart. The fields are filled in before the
 * first frame or the first play call, since the tween is made from them at that point. The tests
 * follow that tween through pausing, finishing, being killed and made again, and the destruction
 * of its object.
 */
#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/tween/tween_animation.h"

namespace platform::tween {
namespace {

class TweenAnimationTest : public testing::EngineFixture {
 protected:
  // A template's punch: restartable, so it is not killed when it ends.
  TweenAnimation& PunchTemplate(GameObject& object) {
    // The component belongs to the object, so the returned reference is good only while the object
    // lives.
    auto& animation = object.AddComponent<TweenAnimation>();
    animation.type = TweenAnimationType::PunchScale;
    animation.endValue = Vector3(0.5f, 0.5f, 0.5f);
    animation.duration = 0.5f;
    animation.autoPlay = false;
    animation.autoKill = false;
    animation.id = "punch";
    return animation;
  }
};

TEST_F(TweenAnimationTest, ARestartablePunchPlaysAgainFromItsStartEachTime) {
  GameObject& item = GameObject::Create("item");
  TweenAnimation& punch = PunchTemplate(item);
  Step(3);
  EXPECT_EQ(item.transform().localScale(), Vector3::one());  // waits for code to play it
  punch.DORestart();
  Step(3);
  EXPECT_NE(item.transform().localScale(), Vector3::one());
  Step(40);
  EXPECT_EQ(item.transform().localScale(), Vector3::one());
  // With autoKill off the finished tween stays active, which lets the next DORestart play it
  // again.
  EXPECT_TRUE(punch.tween().IsActive());
  punch.DORestart();
  Step(3);
  EXPECT_NE(item.transform().localScale(), Vector3::one());
}

TEST_F(TweenAnimationTest, PauseHoldsItAndPlayGoesOn) {
  GameObject& item = GameObject::Create("item");
  TweenAnimation& punch = PunchTemplate(item);
  punch.DORestart();
  Step(3);
  punch.DOPause();
  const Vector3 held = item.transform().localScale();
  Step(5);
  EXPECT_EQ(item.transform().localScale(), held);
  punch.DOPlay();
  Step(1);
  EXPECT_NE(item.transform().localScale(), held);
  // Completing jumps to the end, and a punch ends on its start scale.
  punch.DOComplete();
  EXPECT_EQ(item.transform().localScale(), Vector3::one());
}

TEST_F(TweenAnimationTest, AnAutoPlayedFadeRunsWithItsSettingsAndIsMadeAgainAfterItsKill) {
  GameObject& panel = ui::CreateUiObject("panel");
  auto& group = panel.AddComponent<ui::CanvasGroup>();
  auto& fade = panel.AddComponent<TweenAnimation>();
  fade.type = TweenAnimationType::Fade;
  fade.endFloat = 0;
  fade.duration = 1;
  fade.delay = 0.25f;
  fade.ease = Ease::Linear;
  fade.loops = 2;
  fade.loopType = LoopType::Yoyo;
  fade.id = "fade";
  Step(3, 0.25);  // Start made it; a quarter of delay, then half a second
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  // 0.25 s of delay and two one-second loops make 2.25 s, the nine frames run so far. The second
  // yoyo loop brings alpha back to 1.
  Step(6, 0.25);  // out and back
  EXPECT_EQ(group.alpha, 1);
  EXPECT_FALSE(fade.tween().IsActive());  // auto-killed

  // The old tween is gone, so a new one is made from the same fields, delay included: 0.75 s in,
  // alpha is again 0.5.
  fade.DORestart();
  Step(3, 0.25);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  // The string_view selects the kill by id, not the one by target.
  EXPECT_EQ(Kill(std::string_view("fade")), 1);
  fade.DOPlay();
  EXPECT_TRUE(fade.tween().IsActive());
}

TEST_F(TweenAnimationTest, ItsTweenDiesWithItsObject) {
  GameObject& item = GameObject::Create("item");
  TweenAnimation& punch = PunchTemplate(item);
  punch.DORestart();
  // The handle is copied out first because the component goes away with its object, while the
  // handle can still be asked whether the tween is active.
  Tween tween = punch.tween();
  Object::Destroy(&item);
  Step(2);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenAnimationTest, AnAnchoredKindOnAPlainObjectIsAConfigurationError) {
  GameObject& plain = GameObject::Create("plain");
  auto& animation = plain.AddComponent<TweenAnimation>();
  animation.type = TweenAnimationType::AnchorPos;
  animation.autoPlay = false;
  // A plain object has no RectTransform to move. Setting the type is accepted; the error comes
  // when the tween has to be made.
  EXPECT_THROW(animation.DORestart(), std::logic_error);
}

}  // namespace
}  // namespace platform::tween
