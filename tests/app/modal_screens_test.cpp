// A screen opened over the board in the booted game, through taps on the real HUD: it is drawn over the
// HUD, so its dimmed backdrop takes the taps meant for the HUD's buttons and the board's items, and its
// own close still works.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/engine/transform.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/level_popup/player_level_popup_scene_controller.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/xp/player_level_view.h"

namespace hollin {
namespace {

class ModalScreens : public testing::BoardFixture {
 protected:
  GameUiSceneView& HudView() const { return *GameUiSceneController::Get()->View(); }
  void TapOn(const platform::Transform& target) {
    const platform::Vector3 at = target.position();
    Tap(platform::Vector2{at.x, at.y});
  }
  int FirstItemSlot() const {
    for (int i = 0; i < static_cast<int>(Main().GetInventory().Slots().size()); ++i)
      if (!SlotAt(i)->IsEmpty()) return i;
    return -1;
  }
};

template <class T>
bool IsOpen() {
  return T::Get() != nullptr && T::Get()->IsOpen();
}

TEST_F(ModalScreens, AScreenOverTheBoardTakesTheTapsMeantForTheHudAndTheBoard) {
  BootToBoard();
  const int item = FirstItemSlot();
  ASSERT_GE(item, 0);
  struct Case {
    const char* screen;
    std::function<void()> open;
    std::function<bool()> isOpen;
    std::function<SceneViewBase*()> view;
    std::function<platform::ui::Button*()> ownClose;
  };
  const std::vector<Case> cases = {
      {"settings", [this] { TapOn(HudView().settingsButton->transform()); },
       &IsOpen<GameSettingsSceneController>, [] { return GameSettingsSceneController::Get()->View(); },
       [] { return GameSettingsSceneController::Get()->View()->closeButtons.back().get(); }},
      {"level popup", [this] { TapOn(HudView().playerLevelView->levelButton->transform()); },
       &IsOpen<PlayerLevelPopupSceneController>,
       [] { return PlayerLevelPopupSceneController::Get()->View(); },
       [] { return PlayerLevelPopupSceneController::Get()->View()->closeButton.get(); }},
      // No background close: only its own close button closes it.
      {"generic popup",
       [] {
         GenericPopupConfig config;
         config.titleText = "Notice";
         config.useCloseButton = true;
         PopupsSceneController::Get()->ShowSimplePopup(config);
       },
       &IsOpen<PopupsSceneController>, [] { return PopupsSceneController::Get()->View(); },
       [] { return PopupsSceneController::Get()->View()->closeButton.get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const std::vector<std::function<void()>> taps = {
        [this] { TapOn(HudView().mergeCloseButton->transform()); },
        [this, item] { Tap(Centre(item)); },
    };
    for (const auto& tap : taps) {
      if (!c.isOpen()) c.open();
      ASSERT_TRUE(RunUntil(c.isOpen));
      Step(40);
      EXPECT_GT(c.view()->SortingOrder(), HudView().SortingOrder()) << "drawn over the HUD";
      const int clears = undo.clears;
      tap();
      Step(30);
      EXPECT_TRUE(Board().IsOpen());
      EXPECT_EQ(undo.clears, clears) << "the board neither closed nor opened again";
      EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr) << "the board's item was not picked";
    }
    // A backdrop that closes its screen took the tap; the others still stand, and close themselves.
    if (c.isOpen()) {
      TapOn(c.ownClose()->transform());
      ASSERT_TRUE(RunUntil([&c] { return !c.isOpen(); }));
    }
    Step(30);
    EXPECT_LT(Board().View()->SortingOrder(), HudView().SortingOrder()) << "the HUD is drawn over the board";
  }
}

}  // namespace
}  // namespace hollin
