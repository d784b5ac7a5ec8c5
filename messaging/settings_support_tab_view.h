#pragma once
// The support tab of the settings screen. Wired by the settings scene's builder.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Toggle;
}  // namespace platform::ui

namespace hollin {

class SettingsSupportTabView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> tutorialButton;
  platform::Ptr<platform::ui::Toggle> personalAdsToggle;
  platform::Ptr<platform::ui::Button> privacyPolicyButton;
  platform::Ptr<platform::ui::Button> termsOfUseButton;
  platform::Ptr<platform::ui::Button> discordButton;
  platform::Ptr<platform::ui::Button> supportButton;
};

}  // namespace hollin
