/*
 * Replaces whatever the popups scene shows with a new body built from the config. Open first
 * finishes and clears the previous popup, then copies a template, fills the scene's frame, sets
 * the body up, and last hands body and config to the controller. A config held by the controller
 * marks a popup as open; the close handlers and the next Open rely on that.
 */
#include "ui/popups/open_generic_popup_command.h"

#include <stdexcept>
#include <utility>

#include "frame/log/log.h"
#include "frame/utils/object_extension_methods.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/text/format.h"
#include "platform/engine/transform.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

// A closeAction alone does not count: it only runs after a close and gives the player nothing to
// press.
bool CanBeLeft(const GenericPopupConfig& config) {
  return !config.buttonConfigs.empty() || config.useCloseButton || config.useBackgroundCloseButton;
}

OpenGenericPopupCommandBase::OpenGenericPopupCommandBase(GenericPopupConfig config)
    : controller_(PopupsSceneController::Get()), config_(std::move(config)) {}

void OpenGenericPopupCommandBase::Open(const std::function<bool(const GenericPopup&)>& carries,
                                       const std::string& typeName) {
  if (controller_ == nullptr || controller_->View() == nullptr) {
    Log::Error("OpenGenericPopupCommand: the Popups scene is not loaded; the popup \"" + config_.titleText +
               "\" is not shown");
    return;
  }
  PopupsSceneController& controller = *controller_;
  PopupsSceneView& view = *controller.View();

  // A replaced popup is finished as dismissed, so that whoever waits on it goes on.
  if (GenericPopup* previous = controller.PopupContent(); previous != nullptr && controller.PopupConfig()) {
    // Copied out because the next steps drop the config that owns it. The config goes before the
    // action runs, so an action that opens or closes a popup finds none open and cannot dismiss
    // this one twice.
    std::function<void()> dismissed = controller.PopupConfig()->closeAction;
    previous->ReleaseLinks();
    controller.SetPopupConfig(std::nullopt);
    if (dismissed) dismissed();
  }
  if (view.popupContainer) {
    for (int i = 0; i < view.popupContainer->childCount(); ++i)
      view.popupContainer->GetChild(i)->gameObject().SetActive(false);
    ObjectExtensionMethods::ClearHierarchy(*view.popupContainer);
  }
  controller.SetPopupController(nullptr);

  GenericPopup* found = nullptr;
  // The first match wins, so the order of popupTemplates matters once two templates carry the same
  // component.
  for (const platform::Ptr<GenericPopup>& candidate : view.popupTemplates) {
    if (candidate && carries(*candidate)) {
      found = candidate.get();
      break;
    }
  }
  if (found == nullptr) throw std::runtime_error(platform::Format(MISSING_TEMPLATE, typeName));
  GenericPopup* body = platform::Object::Instantiate(*found, view.popupContainer.get());
  body->RemapCopiedReferences();

  if (view.titleLabel) view.titleLabel->set_text(config_.titleText);
  if (view.descriptionLabel) view.descriptionLabel->set_text(config_.descriptionText);

  // The handlers hold this reference, not the raw pointer. With an empty reference they skip Close
  // and still run the action; a Close that returns false stops them before it.
  platform::Ptr<GenericPopup> bodyRef(body);
  if (view.closeButton) {
    view.closeButton->gameObject().SetActive(config_.useCloseButton);
    // The button belongs to the frame and is used by each popup in turn; without the clear,
    // handlers of earlier popups would run too.
    view.closeButton->onClick.Clear();
    view.closeButton->onClick.Add(
        platform::Event<>::Handler::FromLambda([bodyRef, action = config_.closeAction] {
          if (bodyRef && !bodyRef->Close()) return;
          if (action) action();
        }));
  }
  if (view.backgroundCloseButton) {
    view.backgroundCloseButton->gameObject().SetActive(config_.useBackgroundCloseButton);
    view.backgroundCloseButton->onClick.Clear();
    // With the flag off the handler gets an empty function, so a background click closes the popup
    // without running closeAction.
    std::function<void()> action =
        config_.useCloseActionForBackgroundCloseButton ? config_.closeAction : std::function<void()>();
    view.backgroundCloseButton->onClick.Add(platform::Event<>::Handler::FromLambda([bodyRef, action] {
      if (bodyRef && !bodyRef->Close()) return;
      if (action) action();
    }));
  }

  if (!CanBeLeft(config_) && platform::Application::isDevelopmentBuild())
    Log::Error(platform::Format(NO_WAY_OUT, config_.titleText));

  body->Setup(config_, controller);
  body->Show();

  // Both are set before Show because OnShow reads them to decide whether the background is drawn.
  controller.SetPopupController(body);
  controller.SetPopupConfig(config_);
  controller.Show();
}

}  // namespace hollin
