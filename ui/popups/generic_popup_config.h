#pragma once
// What a caller fills in to open a generic popup. Texts arrive localized: the popup shows them as given.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/layout_group.h"
#include "ui/popups/popup_button.h"

namespace platform {
class GameObject;
}

namespace hollin {

struct GenericPopupConfig {
  struct ButtonConfig {
    std::function<void()> preCloseAction;
    std::function<void()> postCloseAction;
    std::string text;
    PopupButton::Type type = PopupButton::Type::Regular;
    // Not empty: the button is registered under this object-link name for the tutorial.
    std::string gameObjectLinkName;
  };

  std::vector<ButtonConfig> buttonConfigs;
  // After a close through the close button, the back button, or the background when allowed.
  std::function<void()> closeAction;
  bool useCloseButton = false;
  bool useBackgroundCloseButton = false;
  bool useCloseActionForBackgroundCloseButton = false;
  // Move extraContentTemplate itself into the popup instead of a copy of it.
  bool useExtraContentAsInstance = false;
  std::string titleText;
  std::string descriptionText;
  std::string contentText;
  platform::GameObject* extraContentTemplate = nullptr;
  platform::GameObject* extraContentDecoTemplate = nullptr;
  std::string extraContentSprite;
  // A caller that sets a sprite sets its scale too: 0 leaves it invisible.
  float extraContentSpriteScale = 0;
  float interactivityDelay = 0;
  std::optional<platform::ui::RectOffset> extraContentContainerLayoutOffset;
  bool disablePopupBackground = false;
};

// Whether the player can leave the popup at all (a button, the close button or the background).
bool CanBeLeft(const GenericPopupConfig& config);

// Makes the popup a question: adds the confirm and the cancel button, of which exactly one post-close
// action runs, once. Closing the popup any other way (its close, back or background button, or another
// popup taking its place) answers with cancel, so whoever waits on the answer always hears one; it sets
// the popup's close action to that.
void AddConfirmationButtons(GenericPopupConfig& config, GenericPopupConfig::ButtonConfig confirm,
                            GenericPopupConfig::ButtonConfig cancel);

}  // namespace hollin
