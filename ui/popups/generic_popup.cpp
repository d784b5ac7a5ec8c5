/*
 * Fills a popup body from its config, wires its buttons and closes it through the popups
 * controller. Setup comes before Show and Close, because it stores the controller that Close uses
 * to hide the scene. A button press runs through the listener built in Setup, which calls Close
 * between the two actions of that button. The closed_ flag is what makes the popup answer once.
 */
#include "ui/popups/generic_popup.h"

#include "frame/utils/object_extension_methods.h"
#include "platform/canvas/clone_references.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "ui/links/game_object_linker.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/generic_popup_sound_view.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

void GenericPopup::Setup(const GenericPopupConfig& config, PopupsSceneController& controller) {
  // Must precede the writes below, which would otherwise change the template the body was copied
  // from. It does nothing if the references have been remapped already.
  RemapCopiedReferences();
  popupController_ = &controller;
  if (contentLabel) contentLabel->set_text(config.contentText);

  PopupsSceneView* view = controller.View();
  if (view != nullptr) view->interactivityDelay = config.interactivityDelay;

  if (view != nullptr && view->decorationContainer) {
    // The container belongs to the scene's view and outlives this body, so the last popup's
    // decoration is cleared even when this config brings none.
    ObjectExtensionMethods::ClearHierarchy(*view->decorationContainer);
    if (config.extraContentDecoTemplate != nullptr)
      platform::Object::Instantiate(*config.extraContentDecoTemplate, view->decorationContainer.get());
  }

  if (extraContentContainer) {
    if (config.extraContentTemplate != nullptr) {
      extraContentContainer->gameObject().SetActive(true);
      if (config.extraContentContainerLayoutOffset && extraContentContainerLayout)
        extraContentContainerLayout->padding = *config.extraContentContainerLayoutOffset;
      if (config.useExtraContentAsInstance) {
        // The given object itself moves into the popup instead of a copy, so setting up a second
        // popup with the same config would take it out of the first. Passing false keeps its local
        // placement relative to the new parent.
        config.extraContentTemplate->transform().SetParent(extraContentContainer.get(), false);
      } else {
        platform::Object::Instantiate(*config.extraContentTemplate, extraContentContainer.get());
      }
    } else {
      extraContentContainer->gameObject().SetActive(false);
    }
  }

  if (extraContentImage) {
    if (!config.extraContentSprite.empty()) {
      extraContentImage->gameObject().SetActive(true);
      extraContentImage->set_sprite(config.extraContentSprite);
      const float scale = config.extraContentSpriteScale;
      extraContentImage->transform().set_localScale({scale, scale, scale});
    } else {
      extraContentImage->gameObject().SetActive(false);
    }
  }

  // Without a template or container the popup keeps its content but gets no buttons.
  if (!buttonTemplate || !buttonsContainer) return;
  // Copies of the template copy its references, so they must point into the template first.
  buttonTemplate->RemapCopiedReferences();
  for (const GenericPopupConfig::ButtonConfig& buttonConfig : config.buttonConfigs) {
    PopupButton* button = platform::Object::Instantiate(*buttonTemplate, buttonsContainer.get());
    // A template that is kept inactive yields inactive copies, so each button is switched on.
    button->gameObject().SetActive(true);
    platform::Ptr<GenericPopup> self(this);
    button->ClearListeners();
    // Both actions are copied into the listener because config is only borrowed during Setup. The
    // pre-close action may destroy the popup or close it itself, so self is tested again before
    // Close, and the post-close action runs in either case.
    button->SetListener([self, pre = buttonConfig.preCloseAction, post = buttonConfig.postCloseAction] {
      // A popup answers once: its hide may still wait in the scene's queue when a second press comes.
      if (self && self->IsClosed()) return;
      if (pre) pre();
      if (self) self->Close();
      if (post) post();
    });
    button->SetLabel(buttonConfig.text);
    button->SetType(buttonConfig.type);
    if (!buttonConfig.gameObjectLinkName.empty()) {
      auto& linker = button->gameObject().AddComponent<GameObjectLinker>();
      linker.Initialize(buttonConfig.gameObjectLinkName);
      // Remembered so that Close can release the link at once, since the closed body and its
      // buttons stay around until the next popup.
      gameObjectLinks_.emplace_back(&linker);
    }
  }
}

void GenericPopup::Show() {
  gameObject().SetActive(true);
  if (soundView) soundView->PlayTransitionInSound();
}

bool GenericPopup::Close() {
  if (closed_) return false;
  // Set before anything else runs, so a Close reached again from the calls below returns false.
  closed_ = true;
  ReleaseLinks();
  // The config is dropped only while this body is the controller's current content, so a popup
  // that has taken its place keeps its own. It is dropped before Hide, which therefore runs with
  // the config already gone.
  if (popupController_ != nullptr) {
    // Closing answers the popup, so its closeAction is spent: a popup that replaces it while it hides,
    // or a second close, must not run it again.
    if (popupController_->PopupContent() == this) popupController_->SetPopupConfig(std::nullopt);
    popupController_->Hide();
  }
  if (soundView) soundView->PlayTransitionOutSound();
  return true;
}

void GenericPopup::ReleaseLinks() {
  for (const platform::Ptr<GameObjectLinker>& linker : gameObjectLinks_) {
    // A linker may have been destroyed together with its button, which leaves an empty pointer in
    // the list.
    if (linker) linker->UnInitialize();
  }
  gameObjectLinks_.clear();
}

void GenericPopup::CopyStateFrom(const platform::Component& original) {
  platform::SceneComponent::CopyStateFrom(original);
  const auto* source = dynamic_cast<const GenericPopup*>(&original);
  if (source == nullptr) return;
  contentLabel = source->contentLabel;
  buttonsContainer = source->buttonsContainer;
  extraContentContainer = source->extraContentContainer;
  extraContentContainerLayout = source->extraContentContainerLayout;
  extraContentImage = source->extraContentImage;
  buttonTemplate = source->buttonTemplate;
  soundView = source->soundView;
  // Marks the references above as still pointing into the original, for RemapCopiedReferences to
  // resolve. The controller, closed_ and the links are not copied, so they stay the copy's own.
  copiedFrom_ = const_cast<platform::Component*>(&original);
}

void GenericPopup::RemapCopiedReferences() {
  platform::Component* original = copiedFrom_.get();
  if (original == nullptr) return;
  // Forgotten first, so that a second call returns early and does not remap references that are
  // already the copy's own. soundView is missing below because it is shared between copies and not
  // part of the hierarchy.
  copiedFrom_.reset();
  using platform::ui::detail::CloneReference;
  contentLabel = CloneReference(contentLabel, *original, *this);
  buttonsContainer = CloneReference(buttonsContainer, *original, *this);
  extraContentContainer = CloneReference(extraContentContainer, *original, *this);
  extraContentContainerLayout = CloneReference(extraContentContainerLayout, *original, *this);
  extraContentImage = CloneReference(extraContentImage, *original, *this);
  buttonTemplate = CloneReference(buttonTemplate, *original, *this);
}

}  // namespace hollin
