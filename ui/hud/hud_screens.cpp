#include "ui/hud/hud_screens.h"

#include "ui/level_popup/player_level_popup_scene_controller.h"

namespace hollin {

HudScreens& HudScreens::Instance() {
  static HudScreens screens;
  return screens;
}

void HudScreens::QueueShowPlayerLevelPopup(CommandQueue& queue) {
  PlayerLevelPopupSceneController::QueueShow(queue);
}

}  // namespace hollin
