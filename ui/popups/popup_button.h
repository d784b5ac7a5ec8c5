#pragma once
// A button of a generic popup: its label (and the optional duplicate label drawn as its shadow) and
// one sprite per style.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class PopupButton : public platform::SceneComponent {
 public:
  enum class Type : int32_t { Regular = 0, Negative = 1, Neutral = 2, RewardedVideo = 3, Positive = 4 };

  platform::Ptr<platform::ui::Button> button;
  platform::Ptr<platform::ui::Image> image;
  platform::Ptr<platform::ui::Text> buttonLabel;
  platform::Ptr<platform::ui::Text> duplicateLabel;
  std::string regular;
  std::string negative;
  std::string neutral;
  std::string rewardedVideo;
  std::string positive;

  // Throws std::out_of_range naming "type" for a value outside Regular..Positive.
  void SetType(Type type);
  void SetLabel(const std::string& text);
  void SetInteractable(bool interactable);
  void SetListener(std::function<void()> listener);
  void ClearListeners();

  void CopyStateFrom(const platform::Component& original) override;
  // A copy's references point into the original until its hierarchy is complete; remapped on first use.
  void RemapCopiedReferences();

 private:
  platform::Ptr<platform::Component> copiedFrom_;
};

// Makes `object` a popup button of the standard look (its picture, click target and styles), labelled by
// `label`.
PopupButton& AddStandardPopupButton(platform::GameObject& object, platform::ui::Text& label);

}  // namespace hollin
