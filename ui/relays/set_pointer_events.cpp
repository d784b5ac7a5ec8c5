/*
 * Forwards three pointer messages to assigned actions and drops the event data; an empty
 * std::function is tested first because calling it would throw.
 */
#include "ui/relays/set_pointer_events.h"

namespace hollin {

void SetPointerEvents::OnPointerClick(platform::ui::PointerEventData& /*eventData*/) {
  if (onPointerClick) onPointerClick();
}

void SetPointerEvents::OnPointerDown(platform::ui::PointerEventData& /*eventData*/) {
  if (onPointerDown) onPointerDown();
}

void SetPointerEvents::OnPointerUp(platform::ui::PointerEventData& /*eventData*/) {
  if (onPointerUp) onPointerUp();
}

}  // namespace hollin
