#pragma once
// The HUD's own screens behind its buttons, installed as Hook<IHudScreensHook> by the HUD while it is
// open (a double a test installed first stays). The player level popup and the settings open here.

#include "ui/hud/i_hud_screens_hook.h"

namespace hollin {

class HudScreens final : public IHudScreensHook {
 public:
  static HudScreens& Instance();
  void QueueShowSettings(CommandQueue& queue) override;
  void QueueShowPlayerLevelPopup(CommandQueue& queue) override;
};

}  // namespace hollin
