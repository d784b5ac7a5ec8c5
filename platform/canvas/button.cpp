/*
 * Passes left clicks on to onClick while the control is enabled and interactable.
 */
#include "platform/canvas/button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform::ui
