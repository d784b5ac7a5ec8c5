/*
 * Relays the engine button's clicks to the clickable's own event and mirrors the enabled state
 * onto the button. Awake subscribes, Start registers with the tutorial, and OnDestroy undoes both.
 */
#include "ui/clickables/clickable_button.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::ui::Button* ClickableButton::Button() {
  // Looked up again when the button was destroyed and another added.
  if (!button_) button_ = GetComponent<platform::ui::Button>();
  return button_.get();
}

void ClickableButton::Enable() {
  SetEnabled(true);
}

void ClickableButton::Disable() {
  SetEnabled(false);
}

void ClickableButton::SetEnabled(bool enabled) {
  // Stored even when there is no engine button, so InvokeClick still obeys the lock.
  isEnabled_ = enabled;
  if (platform::ui::Button* button = Button()) button->set_interactable(enabled);
}

void ClickableButton::InvokeClick() {
  if (isEnabled_) onClick_.Invoke(*this);
}

void ClickableButton::Awake() {
  platform::ui::Button* button = Button();
  if (button == nullptr) {
    Log::Error("ClickableButton on {0} has no Button to listen to", name());
    return;
  }
  button->onClick += platform::Delegate<void()>::From(this, &ClickableButton::HandleButtonClicked);
}

// Registering can call Disable on this control at once while a tutorial runs.
void ClickableButton::Start() {
  Hook<ITutorialHook>::Get().RegisterButton(*this);
}

void ClickableButton::OnDestroy() {
  // Reads the cached handle instead of calling Button(), so no new lookup starts during
  // destruction. A button that is already gone gives null and is skipped.
  if (platform::ui::Button* button = button_.get()) {
    button->onClick -= platform::Delegate<void()>::From(this, &ClickableButton::HandleButtonClicked);
  }
  Hook<ITutorialHook>::Get().UnRegisterButton(*this);
}

void ClickableButton::HandleButtonClicked() {
  onClick_.Invoke(*this);
}

}  // namespace hollin
