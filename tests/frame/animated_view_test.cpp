/*
 * Checks the timing of a scene view's show and hide: fade, slide, the moment it takes input and
 * the moment its object is deactivated. MakeView builds a view with known durations, and each test
 * steps frames of 0.02 s and looks at the alpha, the position and the input state between them.
 * The tests also cover a show that interrupts a hide, and a view with nothing to animate.
 */
#include <gtest/gtest.h>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_handler.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::GameObject;

class AnimatedViewTest : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    // The scene handler's state is shared between tests, so it is cleared before the engine
    // fixture goes down.
    SceneHandler::Reset();
    EngineFixture::TearDown();
  }

  // A view with a canvas group and a move root resting at (10, 20, 0).
  AnimatedSceneViewBase& MakeView() {
    GameObject& object = GameObject::CreateWithTransform<platform::ui::RectTransform>("Animated");
    group_ = &object.AddComponent<platform::ui::CanvasGroup>();
    GameObject& root = GameObject::Create("MoveRoot", &object.transform());
    root.transform().set_localPosition({10, 20, 0});
    auto& view = object.AddComponent<AnimatedSceneViewBase>();
    view.canvasGroup = group_;
    view.moveRoot = &root.transform();
    view.fadeInDuration = 0.2f;
    view.fadeOutDuration = 0.1f;
    view.slideOffset = {0, -50, 0};
    return view;
  }

  platform::ui::CanvasGroup* group_ = nullptr;
};

TEST_F(AnimatedViewTest, ShowFadesAndSlidesInThenTakesInputAfterTheDelay) {
  AnimatedSceneViewBase& view = MakeView();
  // Set apart from the fade of 0.2 s, so that the end of the fade and the start of input can be
  // seen separately.
  view.interactivityDelay = 0.5f;
  int fadedIn = 0;
  view.OnFadeInComplete += platform::Event<>::Handler::FromLambda([&] { ++fadedIn; });
  view.HideView();  // never shown: at once
  ASSERT_FALSE(view.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(group_->alpha, 0);

  view.ShowView();
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_FALSE(group_->interactable);
  EXPECT_FLOAT_EQ(view.moveRoot->localPosition().y, -30);  // rest + offset
  Step(6, 0.02);                                           // 0.12 s: half-way
  EXPECT_GT(group_->alpha, 0.2f);
  EXPECT_LT(group_->alpha, 1.0f);
  EXPECT_GT(view.moveRoot->localPosition().y, -30);
  EXPECT_LT(view.moveRoot->localPosition().y, 20);

  // 16 steps make 0.32 s, past the fade but short of the delay.
  Step(10, 0.02);  // the fade is over, the delay is not
  EXPECT_FLOAT_EQ(group_->alpha, 1);
  EXPECT_FLOAT_EQ(view.moveRoot->localPosition().y, 20);
  EXPECT_EQ(fadedIn, 1);
  EXPECT_FALSE(group_->interactable);
  // 0.92 s in all, which is more than fade and delay together.
  Step(30, 0.02);
  EXPECT_TRUE(group_->interactable);
  EXPECT_EQ(fadedIn, 1);
}

TEST_F(AnimatedViewTest, HideFadesOutBeforeDeactivatingAndAShowMidwayCancelsIt) {
  AnimatedSceneViewBase& view = MakeView();
  view.ShowView();
  Step(20, 0.02);
  ASSERT_TRUE(group_->interactable);

  view.HideView();
  EXPECT_FALSE(group_->interactable);
  // 0.04 s of a fade-out of 0.1 s, so the object must still be active and only partly faded.
  Step(2, 0.02);
  EXPECT_TRUE(view.gameObject().activeSelf());
  const float midAlpha = group_->alpha;
  EXPECT_LT(midAlpha, 1);

  view.ShowView();  // goes on from the current alpha; the hide never deactivates it
  EXPECT_FLOAT_EQ(group_->alpha, midAlpha);
  // 0.4 s is longer than the rest of the interrupted hide, so a deactivation still pending would
  // show here.
  Step(20, 0.02);
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(group_->alpha, 1);

  view.HideView();
  Step(10, 0.02);
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(group_->alpha, 0);
  EXPECT_FLOAT_EQ(view.moveRoot->localPosition().y, 20);  // back at rest for the next show
}

// Both references are left unset, and the durations are the view's own defaults. The end of the
// fade is still announced and the hide still deactivates the object, so callers need not know
// whether anything is animated.
TEST_F(AnimatedViewTest, WorksWithoutCanvasGroupOrMoveRoot) {
  auto& view = GameObject::Create("Bare").AddComponent<AnimatedSceneViewBase>();
  int fadedIn = 0;
  view.OnFadeInComplete += platform::Event<>::Handler::FromLambda([&] { ++fadedIn; });
  view.ShowView();
  Step(20, 0.02);
  EXPECT_EQ(fadedIn, 1);
  view.HideView();
  Step(10, 0.02);
  EXPECT_FALSE(view.gameObject().activeSelf());
}

}  // namespace
}  // namespace hollin
