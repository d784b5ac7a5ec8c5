/*
 * Copies the stored sound and vibration settings into the general tab's controls and writes the
 * build version. The view is looked up when the command is created, and Execute does nothing
 * without it or its general tab.
 */
#include "ui/settings/refresh_general_settings_tab_command.h"

#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/player_prefs.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/settings/settings_general_tab_view.h"

namespace hollin {

RefreshGeneralSettingsTabCommand::RefreshGeneralSettingsTabCommand() {
  GameSettingsSceneController* controller = GameSettingsSceneController::Get();
  view_ = controller != nullptr ? controller->View() : nullptr;
}

void RefreshGeneralSettingsTabCommand::Execute() {
  if (view_ == nullptr || !view_->generalTabView) return;
  SettingsGeneralTabView& tab = *view_->generalTabView;
  using Controller = GameSettingsSceneController;
  // Set with notification, so a slider that moves calls the controller's handler with the value
  // just read.
  if (tab.musicSlider)
    tab.musicSlider->set_value(platform::PlayerPrefs::GetFloat(Controller::MUSIC_SETTING_KEY, 1));
  if (tab.soundSlider)
    tab.soundSlider->set_value(platform::PlayerPrefs::GetFloat(Controller::SOUND_SETTING_KEY, 1));
  // Only 1 counts as on: a missing preference defaults to 1, a stored 0 gives off.
  if (tab.hapticToggle)
    tab.hapticToggle->set_isOn(platform::PlayerPrefs::GetInt(Controller::HAPTIC_SETTING_KEY, 1) == 1);
  if (tab.versionLabel) tab.versionLabel->set_text(Hook<ITrackingHook>::Get().BuildVersion());
}

}  // namespace hollin
