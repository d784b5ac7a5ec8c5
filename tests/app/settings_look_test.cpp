// The settings popup as a player reaches it: the HUD's settings button, the language list, a tap on
// "Deutsch" and the list closed again, all through taps on the booted game; then the frame is drawn
// offscreen for a person to look at.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "economy/views/energy_ui_view.h"
#include "frame/boot/boot_scene_controller.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/testing/input_sim.h"
#include "tests/app/game_boot_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/language/language_select_view.h"
#include "ui/language/language_toggle_view.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/settings/settings_general_tab_view.h"
#include "ui/states/ui_group.h"
#include "ui/tabs/tab.h"

namespace hollin {
namespace {

class SettingsLookTest : public testing::GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    input = std::make_unique<platform::testing::InputSim>(engine());
  }

  void TapAt(const platform::Component& target) {
    const platform::Vector3 centre = target.transform().position();
    input->Tap({centre.x, centre.y});
    Step(2);
  }

  static std::string LabelOf(const Tab& tab) {
    const auto* label = tab.GetComponentInChildren<platform::ui::Text>(true);
    return label != nullptr ? label->text() : std::string();
  }

  // Opens the settings with a tap on the HUD's settings button.
  void OpenSettings() {
    GameUiSceneView& hud = *GameUiSceneController::Get()->View();
    ASSERT_TRUE(hud.settingsButton);
    // The HUD's groups follow the UI state; the settings button's own group is shown for the tap.
    if (UIGroup* group = hud.settingsButton->GetComponentInParent<UIGroup>(true)) group->Show(false);
    Step(2);
    TapAt(*hud.settingsButton);
    ASSERT_TRUE(RunUntil([] {
      return GameSettingsSceneController::Get() != nullptr && GameSettingsSceneController::Get()->IsOpen();
    }));
    Step(30);
  }

  // Opens the settings, chooses Deutsch in the language list and closes the list again, all by taps.
  void ChooseDeutsch() {
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    GameSettingsSceneView& settings = *GameSettingsSceneController::Get()->View();
    EXPECT_EQ(LabelOf(*settings.generalTab), "General");

    TapAt(*settings.generalTabView->openLanguageSelectorButton);
    ASSERT_TRUE(RunUntil(
        [] { return PopupsSceneController::Get() != nullptr && PopupsSceneController::Get()->IsOpen(); }));
    Step(30);
    LanguageToggleView* deutsch = nullptr;
    for (auto* entry : platform::Object::FindObjectsOfType<LanguageToggleView>()) {
      if (entry->Language() == Languages::German) deutsch = entry;
    }
    ASSERT_NE(deutsch, nullptr) << "the list offers German";
    EXPECT_EQ(deutsch->label->text(), "Deutsch");
    TapAt(*deutsch->toggle);
    Step(5);
    EXPECT_EQ(LocalizationService::Get().SelectedLanguage(), Languages::German);
    EXPECT_EQ(platform::PlayerPrefs::GetString("LANGUAGE_SETTING_KEY"), "German");

    PopupsSceneView& popups = *PopupsSceneController::Get()->View();
    ASSERT_TRUE(popups.closeButton);
    TapAt(*popups.closeButton);
    Step(30);
    EXPECT_FALSE(PopupsSceneController::Get()->IsOpen());
    EXPECT_TRUE(GameSettingsSceneController::Get()->IsOpen());
  }

  std::unique_ptr<platform::testing::InputSim> input;
};

TEST_F(SettingsLookTest, ChoosingDeutschTurnsTheSettingsGerman) {
  ASSERT_TRUE(Boot());
  Step(30);
  ASSERT_NO_FATAL_FAILURE(ChooseDeutsch());
  GameSettingsSceneView& settings = *GameSettingsSceneController::Get()->View();

  EXPECT_EQ(LabelOf(*settings.generalTab), "Allgemein");
  EXPECT_EQ(LabelOf(*settings.notificationsTab), "Benachrichtigungen");
  EXPECT_EQ(LabelOf(*settings.supportTab), "Hilfe");
  std::vector<EnergyUIView*> energy = platform::Object::FindObjectsOfType<EnergyUIView>();
  ASSERT_EQ(energy.size(), 1u);
  EXPECT_EQ(energy[0]->coolDownLabel->text(), "Voll") << "the HUD's full tank speaks German at once";

#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture = testing::CaptureCanvasesOffscreen("hollin_settings_look.png");
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The German settings: " << capture.file << "\n";
#endif
}

TEST_F(SettingsLookTest, GermanIsStillChosenAfterQuittingAndStartingAgain) {
  ASSERT_TRUE(Boot());
  Step(30);
  ASSERT_NO_FATAL_FAILURE(ChooseDeutsch());
  // What quitting writes, then what the next start reads from the folder.
  platform::PlayerPrefs::Save();
  platform::PlayerPrefs::Reload();
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  Step(30);
  EXPECT_EQ(LocalizationService::Get().SelectedLanguage(), Languages::German);

  ASSERT_NO_FATAL_FAILURE(OpenSettings());
  EXPECT_EQ(LabelOf(*GameSettingsSceneController::Get()->View()->generalTab), "Allgemein");
}

}  // namespace
}  // namespace hollin
