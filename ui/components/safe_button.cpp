/*
 * Counts a button's clicks and makes it not interactable when the limit is reached.
 */
#include "ui/components/safe_button.h"

#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"

namespace hollin {

namespace {
constexpr int NO_LIMIT = -1;
}

platform::ui::Button* SafeButton::button() const {
  if (buttonComponent) return buttonComponent.get();
  return GetComponent<platform::ui::Button>();
}

bool SafeButton::CanBeInteractable() {
  // With maxClicks 3 the check passes at 0, 1 and 2 clicks; the third click raises the count to 3
  // and switches the button off.
  if (maxClicks == NO_LIMIT || clicks < maxClicks) return true;
  if (platform::ui::Button* target = button()) target->set_interactable(false);
  return false;
}

void SafeButton::Awake() {
  platform::ui::Button* target = button();
  if (target && CanBeInteractable())
    target->onClick += platform::Event<>::Handler::From(this, &SafeButton::OnClicked);
}

void SafeButton::OnDestroy() {
  if (platform::ui::Button* target = button())
    target->onClick -= platform::Event<>::Handler::From(this, &SafeButton::OnClicked);
}

void SafeButton::OnClicked() {
  if (maxClicks == NO_LIMIT) return;
  ++clicks;
  // Called for its side effect of switching the button off; the answer is not needed.
  CanBeInteractable();
}

}  // namespace hollin
