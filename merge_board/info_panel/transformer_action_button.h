#pragma once
// One requirement of a selected transformer on the bottom info panel, spawned from the HUD's
// transformer-button pool for one refresh: the required item or currency, the amount still wanted, and
// whether it can be fed or paid now.
//
// Setup applies the state's look (which background shows, whether the button part shows and takes
// clicks, the icon's outline, the label colour) and stores the action that a click runs. Deactivating
// the button (the pool taking it back) forgets the action.

#include <functional>
#include <string>

#include "platform/engine/enum_names.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Shadow;
class Text;
}  // namespace platform::ui

namespace hollin {

class ClickableButton;
class IClickable;

// Values as written in the designer assets.
PLATFORM_ENUM(TransformerActionButtonState, int, None = 0, ActionAvailable = 1, ActionNotAvailable = 2,
              Required = 3, Completed = 4)

class TransformerActionButton : public platform::SceneComponent {
 public:
  using State = TransformerActionButtonState;

  platform::Ptr<platform::GameObject> requiredStateBg;
  platform::Ptr<platform::GameObject> completedStateBg;
  platform::Ptr<platform::GameObject> buttonContainer;
  platform::Ptr<ClickableButton> actionButton;
  platform::Ptr<platform::ui::Image> itemIcon;
  platform::Ptr<platform::ui::Shadow> itemIconOutline;
  platform::Ptr<platform::ui::Text> amountLabel;
  platform::Color labelDefaultColor{1, 1, 1, 1};
  platform::Color labelActionNotAvailableColor{1, 0.35f, 0.3f, 1};

  void Setup(const std::string& sprite, const std::string& amountText, State state,
             std::function<void()> action);
  State CurrentState() const { return state_; }
  // Runs the stored action, as a click of the button does.
  void Click();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnButtonClicked(IClickable& clickable);

  State state_ = State::None;
  std::function<void()> action_;
};

}  // namespace hollin
