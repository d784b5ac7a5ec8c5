#pragma once
// The popups scene: the frame every generic popup is shown in (title, description, close button,
// background close button, the container of the body) and the body templates. It is preloaded at boot
// and shown by OpenGenericPopupCommand; one body exists at a time.
//
// While the scene exists it is the frame's error popup and the version gates' popups (the hooks), and
// the UI service's quit popup.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_controller.h"
#include "platform/engine/ptr.h"
#include "ui/popups/generic_popup_config.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class GenericPopup;
class PopupsSceneView;
class PopupHooks;

class PopupsSceneController final : public ASceneController<PopupsSceneController, PopupsSceneView>,
                                    public IBackButtonCustomHandlerProvider {
 public:
  PopupsSceneController();
  ~PopupsSceneController() override;

  hollin::UIState UIState() const override { return UIState::Default; }
  void Awake() override;

  // Opens a SimpleGenericPopup on this controller's queue, then lays the popup out at once.
  void ShowSimplePopup(GenericPopupConfig config);
  // Closes the shown popup as the player would by its close button: close, then its closeAction.
  void ClosePopup();
  // Closes only a popup the player may leave by its close or background button.
  std::function<void()> BackButtonHandler() override;

  void SetPopupController(GenericPopup* body);
  void SetPopupConfig(std::optional<GenericPopupConfig> config);
  GenericPopup* PopupContent() const { return genericPopupContentController_.get(); }
  const GenericPopupConfig* PopupConfig() const { return popupConfig_ ? &*popupConfig_ : nullptr; }

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  void Uninstall();

  platform::Ptr<GenericPopup> genericPopupContentController_;
  std::optional<GenericPopupConfig> popupConfig_;
  std::unique_ptr<PopupHooks> hooks_;
};

class PopupsSceneView final : public AnimatedSceneView<PopupsSceneView, PopupsSceneController> {
 public:
  platform::Ptr<platform::ui::Text> titleLabel;
  platform::Ptr<platform::ui::Text> descriptionLabel;
  platform::Ptr<platform::ui::Button> closeButton;
  platform::Ptr<platform::ui::Button> backgroundCloseButton;
  platform::Ptr<platform::Transform> popupContainer;
  platform::Ptr<platform::ui::Image> popupBackgroundImage;
  platform::Ptr<platform::Transform> decorationContainer;
  std::vector<platform::Ptr<GenericPopup>> popupTemplates;
};

}  // namespace hollin
