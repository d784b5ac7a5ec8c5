/*
 * Gives the settings commands and the controller one place to reach the general tab's controls; it
 * holds references and no behaviour.
 */
#pragma once
// The general tab of the settings screen. Wired by the settings scene's builder.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;

class SettingsGeneralTabView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Slider> musicSlider;
  platform::Ptr<platform::ui::Slider> soundSlider;
  platform::Ptr<platform::ui::Toggle> hapticToggle;
  platform::Ptr<ClickableButton> openLanguageSelectorButton;
  // Active only while the player isn't signed in; the sign-out panel is its opposite.
  platform::Ptr<platform::GameObject> cloudSignInPanel;
  platform::Ptr<platform::ui::Button> cloudSignInButton;
  platform::Ptr<platform::GameObject> cloudSignOutPanel;
  platform::Ptr<platform::ui::Button> cloudSignOutButton;
  // Written at each initialisation, unlike the version label, which is written when the tab is
  // refreshed.
  platform::Ptr<platform::ui::Text> userIdLabel;
  platform::Ptr<platform::ui::Button> copyUserIdButton;
  platform::Ptr<platform::ui::Text> versionLabel;
};

}  // namespace hollin
