#pragma once
// A popup body: the content text, optional extra content, decoration and picture, and the row of
// buttons. The popups scene keeps one template per body type and OpenGenericPopupCommand copies it
// into the frame. A pressed button runs its pre-close action, closes the body, then its post-close
// action. Closing hides the popups scene and answers the popup once: the controller forgets its config
// (so its closeAction is spent) and later presses and closes do nothing. The body object stays until
// the next popup clears it.

#include <memory>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace platform::ui

namespace hollin {

class GameObjectLinker;
class GenericPopupSoundView;
class PopupButton;
class PopupsSceneController;
struct GenericPopupConfig;

class GenericPopup : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> contentLabel;
  platform::Ptr<platform::Transform> buttonsContainer;
  platform::Ptr<platform::Transform> extraContentContainer;
  platform::Ptr<platform::ui::VerticalLayoutGroup> extraContentContainerLayout;
  platform::Ptr<platform::ui::Image> extraContentImage;
  platform::Ptr<PopupButton> buttonTemplate;
  std::shared_ptr<const GenericPopupSoundView> soundView;

  void Setup(const GenericPopupConfig& config, PopupsSceneController& controller);
  void Show();
  // False, doing nothing, when the body has closed before.
  bool Close();
  bool IsClosed() const { return closed_; }
  // Un-initialises and forgets the object linkers of the buttons.
  void ReleaseLinks();

  const std::vector<platform::Ptr<GameObjectLinker>>& GameObjectLinks() const { return gameObjectLinks_; }

  void CopyStateFrom(const platform::Component& original) override;
  // A copy's references point into the original until its hierarchy is complete; the command remaps
  // them once it has made the copy.
  void RemapCopiedReferences();

 private:
  platform::Ptr<platform::Component> copiedFrom_;
  PopupsSceneController* popupController_ = nullptr;
  bool closed_ = false;
  std::vector<platform::Ptr<GameObjectLinker>> gameObjectLinks_;
};

// The body every standard popup uses.
class SimpleGenericPopup final : public GenericPopup {};

// The tutorial's deck of pages; its entries belong to the tutorial.
class CarouselGenericPopup final : public GenericPopup {};

}  // namespace hollin
