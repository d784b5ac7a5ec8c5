/*
 * Checks how GameUIService loads scenes on request and shows their controllers. Requests are
 * started with Load and advanced by stepping frames, and UiTrace() records the show and hide
 * events that the expectations compare. Where a test needs a scene that is loaded but not shown,
 * Preload puts it in place first. The last test leaves loading aside and shows a controller
 * through its own commands, with a tutorial hook deciding whether the state follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_service_fixture.h"

namespace hollin::testing {
namespace {

using UiServiceLoadTest = UiTestSceneFixture;

TEST_F(UiServiceLoadTest, TheLoadingRequestHonoursShouldShowAndLaterOnesShow) {
  GameUIService& ui = StartUi();
  UiWorldSceneController& world = Preload<UiWorldSceneController>(ui);
  EXPECT_FALSE(world.IsOpen());
  EXPECT_FALSE(world.IsInitialized()) << "controllers initialise once InitControllers has run";
  EXPECT_TRUE(UiTrace().empty());

  // Preload left the trace empty, so the entry below comes from this request, although it passes
  // false for shouldShow.
  Await<UiWorldSceneController>(ui.Load<UiWorldSceneController>(true, false));
  EXPECT_EQ(UiTrace(), std::vector<std::string>{"show World"})
      << "a loaded scene is shown whatever shouldShow";
  EXPECT_EQ(ui.UIStackState(), UIState::World);
}

TEST_F(UiServiceLoadTest, AfterInitControllersLoadsInitialiseAndShowTheirController) {
  GameUIService& ui = StartUi();
  UiHudSceneController& hud = Preload<UiHudSceneController>(ui);
  ui.InitControllers();
  EXPECT_TRUE(hud.IsInitialized());

  Await<UiPopupSceneController>(ui.Load<UiPopupSceneController>(true, true));
  UiPopupSceneController* popup = UiPopupSceneController::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsInitialized());
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(ui.CurrentUiState(), UIState::Default);
  // Earlier log lines could name the popup too; clearing them leaves what LogSceneInitTimes
  // writes.
  ClearLogs();
  ui.LogSceneInitTimes();
  bool reported = false;
  for (const auto& entry : logs())
    reported = reported || entry.message.find("UiPopupSceneController") != std::string::npos;
  EXPECT_TRUE(reported) << "the init timings name each controller";
}

TEST_F(UiServiceLoadTest, ARequestWhileLoadingWaitsAndShowsWithoutASecondLoad) {
  GameUIService& ui = StartUi();
  auto first = ui.Load<UiWorldSceneController>(true, false);
  // Started before a frame has run, so it finds the first request still loading. One traced show
  // and one stack entry then prove that the controller was not pushed twice.
  auto second = ui.Load<UiWorldSceneController>(true, false);
  EXPECT_FALSE(second.IsCompleted());
  ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
  first.GetResult();
  second.GetResult();
  EXPECT_EQ(UiTrace(), std::vector<std::string>{"show World"});
  EXPECT_EQ(ui.ControllersStack().size(), 1u);
}

TEST_F(UiServiceLoadTest, AFailedLoadClearsItsLoadingMark) {
  GameUIService& ui = StartUi();
  // Pairs the shop controller's type with a scene whose builder throws, so the load is bound to
  // fail.
  const SceneRef broken{std::type_index(typeid(UiShopSceneController)), "UiBroken"};
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    auto load = ui.Load(broken, true, true);
    // A mark left behind would make the second attempt wait for ever instead of failing.
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 30));
    EXPECT_ANY_THROW(load.GetResult());
  }
}

TEST_F(UiServiceLoadTest, ADisposedServiceEndsAWaitWithoutShowing) {
  GameUIService& ui = StartUi();
  auto first = ui.Load<UiWorldSceneController>(true, true);
  auto second = ui.Load<UiWorldSceneController>(true, true);
  // No frame has run since the two requests, and both ask to be shown, so an empty trace means the
  // disposal kept them from showing.
  Services::Clear();
  ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }, 30));
  EXPECT_TRUE(UiTrace().empty());
}

struct TutorialDouble final : ITutorialHook {
  bool running = false;
  bool Exists() const override { return true; }
  bool IsTutorialRunning() const override { return running; }
};

TEST_F(UiServiceLoadTest, AControllerShownThroughItsCommandsAppliesItsStateOnlyWhenNoTutorialDecides) {
  struct Case {
    std::string name;
    bool tutorialExists;
    bool tutorialRunning;
    UIState shown;
    UIState hidden;
  };
  const std::vector<Case> cases = {
      {"no tutorial service: the stack alone", false, false, UIState::None, UIState::None},
      {"a tutorial running: the stack alone", true, true, UIState::None, UIState::None},
      {"no tutorial running: the states", true, false, UIState::Default, UIState::World},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Services::Clear();
    ResetFrameHooks();
    Step(2);
    TutorialDouble tutorial;
    tutorial.running = c.tutorialRunning;
    if (c.tutorialExists) Hook<ITutorialHook>::Set(&tutorial);
    GameUIService& ui = StartUi();
    Preload<UiWorldSceneController>(ui);
    ui.Show<UiWorldSceneController>(true);
    // World stays on the stack while the applied state goes back to None, so a later change can
    // only come from the popup. With a tutorial hook that is not running, Show gives Default and
    // Hide gives World again; in the other two cases the state stays None.
    ui.ApplyUIState(UIState::None);
    UiPopupSceneController& popup = Preload<UiPopupSceneController>(ui);
    popup.Show();
    Step(2);
    EXPECT_EQ(ui.UIStackState(), UIState::Default);
    EXPECT_EQ(ui.CurrentUiState(), c.shown);
    popup.Hide();
    Step(2);
    EXPECT_EQ(ui.UIStackState(), UIState::World);
    EXPECT_EQ(ui.CurrentUiState(), c.hidden);
    // The hook holds the address of this iteration's tutorial, so it must be cleared before that
    // object goes out of scope.
    Hook<ITutorialHook>::Reset();
  }
}

}  // namespace
}  // namespace hollin::testing
