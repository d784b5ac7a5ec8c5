/*
 * Turns one Setup call into the button's whole look and click behaviour. The click subscription
 * lasts from Awake to OnDestroy, while the action lasts from Setup until the object is next
 * disabled, so a reused button needs a new Setup but no new subscription.
 */
#include "merge_board/info_panel/transformer_action_button.h"

#include <utility>

#include "platform/canvas/image.h"
#include "platform/canvas/mesh_effect.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {

namespace {

void Show(const platform::Ptr<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* live = object.get()) live->SetActive(shown);
}

}  // namespace

void TransformerActionButton::Awake() {
  if (ClickableButton* button = actionButton.get())
    button->AddOnClick(IClickable::ClickHandler::From(this, &TransformerActionButton::OnButtonClicked));
}

void TransformerActionButton::OnDisable() {
  // Frees whatever the action captured and makes a click that still arrives do nothing.
  action_ = nullptr;
}

void TransformerActionButton::OnDestroy() {
  if (ClickableButton* button = actionButton.get())
    button->RemoveOnClick(IClickable::ClickHandler::From(this, &TransformerActionButton::OnButtonClicked));
}

void TransformerActionButton::Setup(const std::string& sprite, const std::string& amountText, State state,
                                    std::function<void()> action) {
  state_ = state;
  action_ = std::move(action);
  // ActionNotAvailable counts as actionable: the button shows and a click still runs the action,
  // and just the label colour sets it apart from ActionAvailable. Required, Completed and None
  // disable the button, and None shows neither background.
  const bool actionable = state == State::ActionAvailable || state == State::ActionNotAvailable;
  Show(requiredStateBg, state == State::Required);
  Show(completedStateBg, state == State::Completed);
  Show(buttonContainer, actionable);
  if (ClickableButton* button = actionButton.get()) {
    if (actionable) {
      button->Enable();
    } else {
      button->Disable();
    }
  }
  if (platform::ui::Shadow* outline = itemIconOutline.get()) outline->set_enabled(actionable);
  if (platform::ui::Image* icon = itemIcon.get()) icon->set_sprite(sprite);
  if (platform::ui::Text* label = amountLabel.get()) {
    label->set_text(amountText);
    label->set_color(state == State::ActionNotAvailable ? labelActionNotAvailableColor : labelDefaultColor);
  }
}

void TransformerActionButton::Click() {
  // The action may refresh the panel, which takes this button back: run a copy.
  if (std::function<void()> action = action_) action();
}

void TransformerActionButton::OnButtonClicked(IClickable& /*clickable*/) {
  Click();
}

}  // namespace hollin
