/*
 * Runs short show and hide sequences against GameUIService and compares three results: the traced
 * view events, the controller stack with its sorting steps, and the applied UI state. The fixture
 * builds a new service with preloaded controllers before each test, and table tests rebuild it for
 * each case so that no stack or state carries over. Further tests cover draw-order events, a
 * development log message, registration errors, DismissStack and the place of the HUD among
 * stacked screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/ui_service_fixture.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin::testing {
namespace {

class UiServiceStackTest : public UiTestSceneFixture {
 protected:
  void SetUp() override {
    UiTestSceneFixture::SetUp();
    Fresh();
  }

  // A fresh service over freshly loaded scenes, nothing shown.
  void Fresh() {
    // Disposes the previous service, so ui_ and references taken from it are stale until StartUi
    // supplies the new one.
    Services::Clear();
    ResetFrameHooks();
    Step(2);
    ui_ = &StartUi();
    Preload<UiHudSceneController>(*ui_);
    Preload<UiWorldSceneController>(*ui_);
    Preload<UiPopupSceneController>(*ui_);
    Preload<UiConflictSceneController>(*ui_);
    Preload<UiInfoSceneController>(*ui_);
    Preload<UiBoardSceneController>(*ui_);
    UiTrace().clear();
  }

  // "Popup:2 World:1": the stack top first, each with the order its view was last sorted to.
  std::string Stack() const {
    std::string result;
    for (ISceneController* controller : ui_->ControllersStack()) {
      auto* view = dynamic_cast<SceneViewBase*>(controller->GetView());
      std::string name = PlainTypeName(typeid(*controller));
      // Cuts the leading "Ui" and the controller suffix: UiPopupSceneController has 22 characters,
      // and 22 - 2 - 15 leaves the 5 of Popup.
      name = name.substr(2, name.size() - 2 - SceneControllerBase::CONTROLLER_SUFFIX.size());
      if (!result.empty()) result += " ";
      // Integer division turns an order into its stack step: with a range of 100, the order 200
      // prints as 2.
      result += name + ":" + std::to_string(view->SortingOrder() / SceneViewBase::SORTING_ORDER_RANGE);
    }
    return result;
  }

  GameUIService* ui_ = nullptr;
};

// One scripted step; RunOn treats a what other than "show" as a hide.
struct Op {
  std::string what;  // "show" or "hide"
  SceneRef scene;
  // Passed on as the request's apply flag: false changes the stack but leaves the applied state
  // alone.
  bool apply = true;
};

Op ShowOf(SceneRef scene, bool apply = true) {
  return Op{"show", std::move(scene), apply};
}
Op HideOf(SceneRef scene, bool apply = true) {
  return Op{"hide", std::move(scene), apply};
}

void RunOn(GameUIService& ui, const std::vector<Op>& script) {
  for (const Op& op : script) {
    if (op.what == "show") {
      ui.Show(op.scene, op.apply);
    } else {
      ui.Hide(op.scene, op.apply);
    }
  }
}

TEST_F(UiServiceStackTest, ScriptsGiveTheirTraceStackAndState) {
  const SceneRef hud = UiHudSceneController::Ref();
  const SceneRef world = UiWorldSceneController::Ref();
  const SceneRef popup = UiPopupSceneController::Ref();
  const SceneRef conflict = UiConflictSceneController::Ref();
  const SceneRef info = UiInfoSceneController::Ref();
  const SceneRef board = UiBoardSceneController::Ref();
  struct Case {
    std::string name;
    std::vector<Op> script;
    std::vector<std::string> trace;
    std::string stack;
    UIState state;
  };
  // Controllers with state None stay off the stack. Hide compares states, not identities: Popup
  // and Conflict share Default, so hiding Popup while Conflict is on top pops Conflict, and Popup
  // is shown again as the new top. A screen uncovered by an applied pop gets a refocus if it is
  // still open, as World does, and a show if it had been hidden, as Board does under Info.
  const std::vector<Case> cases = {
      {"a None controller opens off the stack", {ShowOf(hud)}, {"show Hud"}, "", UIState::None},
      {"a None controller over the stack leaves it and the state",
       {ShowOf(world), ShowOf(hud), HideOf(hud)},
       {"show World", "show Hud", "hide Hud"},
       "World:1",
       UIState::World},
      {"pushes sort the top highest",
       {ShowOf(world), ShowOf(popup)},
       {"show World", "show Popup"},
       "Popup:2 World:1",
       UIState::Default},
      {"shown again: not pushed, not applied",
       {ShowOf(world), ShowOf(popup), ShowOf(world)},
       {"show World", "show Popup"},
       "Popup:2 World:1",
       UIState::Default},
      {"an overlay that the board accepts hides it, and the pop shows it again",
       {ShowOf(board), ShowOf(info), HideOf(info)},
       {"show Board", "show Info", "hide Board", "hide Info", "show Board"},
       "Board:1",
       UIState::Merge},
      {"an overlay the board does not accept leaves it open",
       {ShowOf(board), ShowOf(popup)},
       {"show Board", "show Popup"},
       "Popup:2 Board:1",
       UIState::Default},
      {"a pop refocuses an open new top",
       {ShowOf(world), ShowOf(popup), HideOf(popup)},
       {"show World", "show Popup", "hide Popup", "refocus World"},
       "World:1",
       UIState::World},
      {"hiding by state pops the top whichever controller it is",
       {ShowOf(popup), ShowOf(conflict), HideOf(popup)},
       {"show Popup", "show Conflict", "hide Popup", "show Popup"},
       "Popup:1",
       UIState::Default},
      {"hiding a state unlike the top's leaves the stack",
       {ShowOf(world), ShowOf(popup), HideOf(world)},
       {"show World", "show Popup", "hide World"},
       "Popup:2 World:1",
       UIState::Default},
      {"without apply the stack changes, the state stays and the pop shows nothing",
       {ShowOf(world, false), ShowOf(popup, false), HideOf(popup, false)},
       {"show World", "show Popup", "hide Popup"},
       "World:1",
       UIState::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh service over the same loaded scenes.
    Fresh();
    RunOn(*ui_, c.script);
    EXPECT_EQ(UiTrace(), c.trace);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(ui_->CurrentUiState(), c.state);
  }
}

TEST_F(UiServiceStackTest, AStackedControllerShownAgainIsNotSortedAgain) {
  ui_->Show<UiWorldSceneController>(true);
  ui_->Show<UiPopupSceneController>(true);
  std::vector<std::string> sorts;
  // The handler outlives this call, so it copies the name, but both handlers share one sorts list
  // to keep the order across the two views.
  auto listen = [&](auto* controller, std::string name) {
    controller->View()->OnSetDrawOrder +=
        platform::Event<int>::Handler::FromLambda([&sorts, name](int drawOrder) {
          sorts.push_back(name + ":" + std::to_string(drawOrder / SceneViewBase::SORTING_ORDER_RANGE));
        });
  };
  listen(UiWorldSceneController::Get(), "World");
  listen(UiPopupSceneController::Get(), "Popup");
  ui_->Show<UiWorldSceneController>(true);
  EXPECT_TRUE(sorts.empty());
  ui_->Hide<UiPopupSceneController>(true);
  EXPECT_TRUE(sorts.empty()) << "a pop sorts nothing either";
  // A push sorts the whole stack again from the bottom, so World reports step 1 before Popup
  // reports step 2.
  ui_->Show<UiPopupSceneController>(true);
  EXPECT_EQ(sorts, (std::vector<std::string>{"World:1", "Popup:2"}));
}

class UiServiceStackInDevelopmentTest : public UiServiceStackTest {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

TEST_F(UiServiceStackInDevelopmentTest, HidingAControllerThatPopsAnotherOfItsStateIsLogged) {
  ui_->Show<UiPopupSceneController>(true);
  ui_->Show<UiConflictSceneController>(true);
  auto pops = [this] {
    std::vector<std::string> found;
    for (const auto& entry : logs())
      if (entry.message.find(" pops ") != std::string::npos) found.push_back(entry.message);
    return found;
  };
  ui_->Hide<UiConflictSceneController>(true);
  EXPECT_TRUE(pops().empty()) << "the top hidden: nothing to say";
  ui_->Show<UiConflictSceneController>(true);
  // Conflict is on top and shares Popup's state, so this request takes Conflict off the stack and
  // the message names both.
  ui_->Hide<UiPopupSceneController>(true);
  EXPECT_EQ(pops(),
            std::vector<std::string>{"Hiding UiPopupSceneController pops UiConflictSceneController, the "
                                     "top of the UI stack in the same state"});
}

TEST_F(UiServiceStackTest, ShowingOrHidingAnUnregisteredTypeThrows) {
  // Fresh does not preload the shop, so its type has no registered controller. World is preloaded,
  // which makes the Register below a second one.
  EXPECT_THROW(ui_->Show<UiShopSceneController>(true), std::logic_error);
  EXPECT_THROW(ui_->Hide<UiShopSceneController>(true), std::logic_error);
  EXPECT_THROW(ui_->Register(*UiWorldSceneController::Get()), std::logic_error) << "registered twice";
}

TEST_F(UiServiceStackTest, DismissStackHidesDownToTheStopAndNeverTheBottom) {
  struct Case {
    std::string name;
    std::function<bool(const ISceneController&)> stop;
    std::vector<std::string> trace;
    std::string stack;
  };
  // From the top the stack is Info, Popup, World. Without a stop, Info and Popup go and World
  // stays as the bottom; with a stop on Default, Info goes and Popup ends the walk. The expected
  // traces hold neither a refocus nor a show of the screen uncovered.
  const std::vector<Case> cases = {
      {"no stop: all but the bottom", {}, {"hide Info", "hide Popup"}, "World:1"},
      {"a stop at the second entry hides only the top",
       [](const ISceneController& c) { return c.UIState() == UIState::Default; },
       {"hide Info"},
       "Popup:2 World:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ui_->Show<UiWorldSceneController>(true);
    ui_->Show<UiPopupSceneController>(true);
    ui_->Show<UiInfoSceneController>(true);
    UiTrace().clear();
    ui_->DismissStack(c.stop);
    Step();
    EXPECT_EQ(UiTrace(), c.trace);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_TRUE(ui_->StackContains([](const ISceneController& s) { return s.UIState() == UIState::World; }));
  }
}

// The HUD sits half a step above the highest play screen (the town or a board) and so under every
// screen stacked over it; with no play screen stacked it is drawn under everything stacked.
TEST_F(UiServiceStackTest, TheHudIsDrawnOverThePlayScreensAndUnderTheScreensStackedOverThem) {
  const SceneRef world = UiWorldSceneController::Ref();
  const SceneRef popup = UiPopupSceneController::Ref();
  const SceneRef board = UiBoardSceneController::Ref();
  struct Case {
    std::string name;
    std::vector<Op> script;
    int hudOrder;
  };
  // The sorting range is 100, so the offset set below is 50. With the town at 100 and the board at
  // 200, the HUD lands at 250, and a popup over both at 300 still covers it. Closing the board
  // brings the HUD back to 100 + 50 = 150, so pops move it as well. With no play screen on the
  // stack the order is 0 and the offset does not count.
  const std::vector<Case> cases = {
      {"nothing stacked", {}, 0},
      {"the town", {ShowOf(world)}, 150},
      {"a popup over the town", {ShowOf(world), ShowOf(popup)}, 150},
      {"the board over the town", {ShowOf(world), ShowOf(board)}, 250},
      {"a popup over the board over the town", {ShowOf(world), ShowOf(board), ShowOf(popup)}, 250},
      {"the board alone, until the town exists", {ShowOf(board)}, 150},
      {"the board left, the town stays", {ShowOf(world), ShowOf(board), HideOf(board)}, 150},
      {"a popup alone", {ShowOf(popup)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    UiHudView& hud = *UiHudSceneController::Get()->View();
    hud.sortOrderOffset = SceneViewBase::SORTING_ORDER_RANGE / 2;
    // The predicate picks the states the HUD is placed above. The popup's state, Default, is not
    // among them, which is why a popup alone leaves the HUD at 0.
    ui_->SetPlayScreensOverlay(&hud, &GameUiSceneController::IsPlayScreenState);
    RunOn(*ui_, c.script);
    EXPECT_EQ(hud.SortingOrder(), c.hudOrder);
    // Withdraws the view before the next Fresh disposes the service, so no pointer to this case's
    // HUD is kept.
    ui_->SetPlayScreensOverlay(nullptr);
  }
}

}  // namespace
}  // namespace hollin::testing
