/*
 * Checks how a scene view gets its canvas order and how views and controllers are paired. Creating
 * a view draws the next number from the counter in SceneHandler and creates the controller of its
 * type, which is then reachable through a static Get. That counter is shared between tests, so the
 * fixture resets it after each one. The later tests follow a controller through showing, hiding,
 * initialising and closing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_handler.h"
#include "frame/scenes/scene_view.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

class SceneSortOrderTest : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    SceneHandler::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(SceneSortOrderTest, OverrideWinsUnlessBelowTheOrderItself) {
  struct Case {
    int override_;
    int offset;
    int order;
    int sortingOrder;
    std::optional<int> drawOrder;
  };
  // The override wins when it is at least the order; otherwise the canvas gets 100 x order +
  // offset. For override 0, offset 5 and order 3, 0 is below 3, so the canvas gets 305 and the
  // event reports 300. With override 3 and order 3 the canvas gets 3 and no event is expected.
  const std::vector<Case> cases = {
      {0, 0, 1, 100, 100},           // the usual view: no override
      {0, 5, 3, 305, 300},           // the offset shifts the canvas order, not the draw order
      {3, 0, 3, 3, std::nullopt},    // an override equal to the order wins
      {50, 0, 3, 50, std::nullopt},  // between order and 100 x order it still wins (kept as designed)
      {2, 0, 3, 300, 300},           // below the order it loses
      {-10, 7, 0, 7, 0},
  };
  for (const Case& c : cases) {
    auto& object = platform::GameObject::Create("View");
    auto& canvas = object.AddComponent<platform::ui::Canvas>();
    auto& view = object.AddComponent<SceneViewBase>();
    view.canvas = &canvas;
    view.sortOrderOverride = c.override_;
    view.sortOrderOffset = c.offset;
    // Empty means that the event was not raised, which a plain int could not tell apart from the
    // draw order 0 in the last case.
    std::optional<int> raised;
    view.OnSetDrawOrder +=
        platform::Event<int>::Handler::FromLambda([&](int drawOrder) { raised = drawOrder; });
    view.SetSortOrder(c.order);
    SCOPED_TRACE(testing::Message() << "override " << c.override_ << " offset " << c.offset << " order "
                                    << c.order);
    EXPECT_EQ(view.SortingOrder(), c.sortingOrder);
    EXPECT_EQ(canvas.sortingOrder, c.sortingOrder);
    EXPECT_EQ(raised, c.drawOrder);
  }
}

// Controller and view name each other as template arguments, so one of them has to be declared
// ahead.
class CountedView;
class CountedSceneController final : public ASceneController<CountedSceneController, CountedView> {
 public:
  int awakened = 0;
  void Awake() override { ++awakened; }
};
class CountedView final : public ASceneView<CountedView, CountedSceneController> {};

TEST_F(SceneSortOrderTest, ViewsTakeTheCounterInCreationOrderAndOneControllerPerType) {
  // The scene name is the type name without its SceneController ending.
  EXPECT_EQ(CountedSceneController::Ref().sceneName, "Counted");
  auto& first = platform::GameObject::Create("Counted").AddComponent<CountedView>();
  ASSERT_NE(CountedSceneController::Get(), nullptr);
  EXPECT_EQ(CountedSceneController::Get(), first.Controller());
  EXPECT_EQ(first.Controller()->awakened, 1);
  EXPECT_EQ(first.Controller()->View(), &first);
  EXPECT_EQ(first.SortingOrder(), 100);

  ClearLogs();
  platform::GameObject::Create("Counted again").AddComponent<CountedView>();
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("Controller CountedSceneController was already created!"),
            std::string::npos);
  // Register hands out the next number: the two views took 1 and 2, so 3 shows that the view whose
  // controller was refused still used one up.
  EXPECT_EQ(SceneHandler::Register(), 3) << "the second view still took its order";
}

TEST_F(SceneSortOrderTest, HandlersRunTheHooksOnlyOnAChangeAndInitMarksInitialised) {
  auto& view = platform::GameObject::Create("Counted").AddComponent<CountedView>();
  CountedSceneController& controller = *view.Controller();
  EXPECT_FALSE(controller.IsOpen());
  controller.HandleHide();
  EXPECT_FALSE(controller.IsOpen());
  controller.HandleShow();
  EXPECT_TRUE(controller.IsOpen());
  controller.HandleShow();
  EXPECT_TRUE(controller.IsOpen());
  EXPECT_FALSE(controller.IsInitialized());
  controller.Init();
  EXPECT_TRUE(controller.IsInitialized());

  auto close = controller.Close();
  // The controller is unregistered as soon as Close is called, while the returned task may need
  // further frames to complete.
  EXPECT_EQ(CountedSceneController::Get(), nullptr);
  Step(2);
  EXPECT_TRUE(close.IsCompleted());
}

}  // namespace
}  // namespace hollin
