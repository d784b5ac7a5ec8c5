#include "ui/hud/hud_screens.h"

#include "frame/commands/command_queue.h"
#include "frame/scenes/scene_commands.h"
#include "ui/level_popup/player_level_popup_scene_controller.h"
#include "ui/settings/game_settings_scene_controller.h"

namespace hollin {

HudScreens& HudScreens::Instance() {
  static HudScreens screens;
  return screens;
}

// Loaded at the first tap and kept for the run; later taps show it again.
void HudScreens::QueueShowSettings(CommandQueue& queue) {
  queue.Add(MakeLoadSceneCommand<GameSettingsSceneController>(true));
}

void HudScreens::QueueShowPlayerLevelPopup(CommandQueue& queue) {
  PlayerLevelPopupSceneController::QueueShow(queue);
}

}  // namespace hollin
