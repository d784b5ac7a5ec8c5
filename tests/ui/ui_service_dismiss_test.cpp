/*
 * Runs one dismissal per table row against a freshly started UI service and compares the resulting
 * trace. Each row gives the quit config's excluded models, the screens to open and whether the
 * request came from the back button. The outcome depends on the current UI state, on the top
 * screen and on whether that screen has its own back handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "tests/ui/ui_service_fixture.h"

namespace hollin::testing {
namespace {

using UiServiceDismissTest = UiTestSceneFixture;

TEST_F(UiServiceDismissTest, TheBackButtonFollowsTheStateAndTheTop) {
  struct Case {
    std::string name;
    std::string excludedModels;  // the quit config's list, as JSON
    std::function<void(GameUIService&)> arrange;
    bool fromBackButton;
    std::vector<std::string> trace;
  };
  // In the excluded row the listed name differs from the device's in case and carries an extra "
  // 2", yet it is expected to match "Hollin Desktop".
  const std::vector<Case> cases = {
      {"in World the quit popup",
       "[]",
       [](GameUIService& ui) { ui.Show<UiWorldSceneController>(true); },
       true,
       {"show World", "quit"}},
      {"in World on an excluded device nothing",
       R"(["Other", "hollin desktop 2"])",
       [](GameUIService& ui) { ui.Show<UiWorldSceneController>(true); },
       true,
       {"show World"}},
      {"the back button gives a popup its own handler",
       "[]",
       [](GameUIService& ui) { ui.Show<UiQuestSceneController>(true); },
       true,
       {"show Quest", "back Quest"}},
      {"a prompt hides the popup",
       "[]",
       [](GameUIService& ui) { ui.Show<UiQuestSceneController>(true); },
       false,
       {"show Quest", "hide Quest"}},
      {"a popup without a handler is hidden",
       "[]",
       [](GameUIService& ui) { ui.Show<UiPopupSceneController>(true); },
       true,
       {"show Popup", "hide Popup"}},
      {"a World top outside the World state: nothing",
       "[]",
       [](GameUIService& ui) {
         ui.Show<UiWorldSceneController>(false);
         // Changes the state while the World screen stays on top, so the two disagree and neither
         // the quit popup nor a hide may follow.
         ui.ApplyUIState(UIState::Merge);
       },
       true,
       {"show World"}},
      {"an empty stack outside World: nothing", "[]", [](GameUIService&) {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's services and hooks go first, then two frames pass, and only then is the
    // trace cleared, so nothing that teardown writes can count for the next row.
    Services::Clear();
    ResetFrameHooks();
    Step(2);
    UiTrace().clear();
    // Both files must be written before StartUi, which reloads the configs collection.
    Write("configs/quit.json", R"({"excludedDeviceModels": )" + c.excludedModels + "}");
    Write("configs/collection.json",
          R"([{"type": "ApplicationQuitConfig", "name": "ApplicationQuitConfig", "file": "quit.json"}])");
    platform::DeviceProfile profile = platform::Device::profile();
    profile.deviceModel = "Hollin Desktop";
    platform::Device::Set(profile);
    GameUIService& ui = StartUi();
    ui.showQuitGamePopup = [] { UiTrace().push_back("quit"); };
    Preload<UiWorldSceneController>(ui);
    Preload<UiQuestSceneController>(ui);
    Preload<UiPopupSceneController>(ui);
    c.arrange(ui);
    ui.DismissOpenPopup(c.fromBackButton);
    // Gives the dismissal one frame to take effect before the trace is read.
    Step();
    EXPECT_EQ(UiTrace(), c.trace);
  }
}

}  // namespace
}  // namespace hollin::testing
