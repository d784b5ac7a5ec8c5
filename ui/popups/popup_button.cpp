/*
 * Lets code set a button's style, label, state and listeners through references to its parts. In a
 * copied button those references still lead to the original's parts, so each of these operations
 * first calls RemapCopiedReferences. CopyStateFrom remembers the original for that, and the first
 * operation afterwards translates the references, once. A button made by AddStandardPopupButton is
 * wired directly and has nothing to translate.
 */
#include "ui/popups/popup_button.h"

#include <stdexcept>
#include <utility>

#include "platform/canvas/button.h"
#include "platform/canvas/clone_references.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

void PopupButton::SetType(Type type) {
  RemapCopiedReferences();
  // Stays null for a value that no case covers: a Type cast from 5 throws with "type: 5 is not a
  // popup button type" and leaves the picture as it was.
  const std::string* sprite = nullptr;
  switch (type) {
    case Type::Regular:
      sprite = &regular;
      break;
    case Type::Negative:
      sprite = &negative;
      break;
    case Type::Neutral:
      sprite = &neutral;
      break;
    case Type::RewardedVideo:
      sprite = &rewardedVideo;
      break;
    case Type::Positive:
      sprite = &positive;
      break;
  }
  if (sprite == nullptr) {
    throw std::out_of_range("type: " + std::to_string(static_cast<int32_t>(type)) +
                            " is not a popup button type");
  }
  if (image) image->set_sprite(*sprite);
}

void PopupButton::SetLabel(const std::string& text) {
  RemapCopiedReferences();
  if (buttonLabel) buttonLabel->set_text(text);
  if (duplicateLabel) duplicateLabel->set_text(text);
}

void PopupButton::SetInteractable(bool interactable) {
  RemapCopiedReferences();
  if (button) button->set_interactable(interactable);
}

void PopupButton::SetListener(std::function<void()> listener) {
  RemapCopiedReferences();
  // Adds to the listeners already there; call ClearListeners first to replace them.
  if (button) button->onClick.Add(platform::Event<>::Handler::FromLambda(std::move(listener)));
}

void PopupButton::ClearListeners() {
  RemapCopiedReferences();
  if (button) button->onClick.Clear();
}

void PopupButton::CopyStateFrom(const platform::Component& original) {
  platform::SceneComponent::CopyStateFrom(original);
  const auto* source = dynamic_cast<const PopupButton*>(&original);
  // An original of another type leaves only the base state copied.
  if (source == nullptr) return;
  button = source->button;
  image = source->image;
  buttonLabel = source->buttonLabel;
  duplicateLabel = source->duplicateLabel;
  regular = source->regular;
  negative = source->negative;
  neutral = source->neutral;
  rewardedVideo = source->rewardedVideo;
  positive = source->positive;
  // The references above are taken over untranslated, since the copy's hierarchy may still be
  // incomplete here. Keeping the original defers the translation to the first use.
  copiedFrom_ = const_cast<platform::Component*>(&original);
}

void PopupButton::RemapCopiedReferences() {
  platform::Component* original = copiedFrom_.get();
  if (original == nullptr) return;
  // Cleared before translating, so later calls return at once and never treat the copy's own parts
  // as the original's.
  copiedFrom_.reset();
  using platform::ui::detail::CloneReference;
  button = CloneReference(button, *original, *this);
  image = CloneReference(image, *original, *this);
  buttonLabel = CloneReference(buttonLabel, *original, *this);
  duplicateLabel = CloneReference(duplicateLabel, *original, *this);
}

PopupButton& AddStandardPopupButton(platform::GameObject& object, platform::ui::Text& label) {
  auto& image = object.AddComponent<platform::ui::Image>();
  auto& popupButton = object.AddComponent<PopupButton>();
  popupButton.image = &image;
  popupButton.button = &object.AddComponent<platform::ui::Button>();
  popupButton.buttonLabel = &label;
  // Negative is the one style with a different sprite here; the other four look alike.
  popupButton.regular = "ui_button";
  popupButton.negative = "ui_button_pressed";
  popupButton.neutral = "ui_button";
  popupButton.rewardedVideo = "ui_button";
  popupButton.positive = "ui_button";
  // Shows the Regular look even if SetType is never called.
  image.set_sprite(popupButton.regular);
  return popupButton;
}

}  // namespace hollin
