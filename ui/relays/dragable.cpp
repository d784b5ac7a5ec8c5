/*
 * Hands each pointer press and release on to an optional action, together with the transform under
 * the pointer, or null, so an assigned action has to accept null.
 */
#include "ui/relays/dragable.h"

#include "platform/engine/game_object.h"

namespace hollin {

namespace {

platform::Transform* Entered(const platform::ui::PointerEventData& eventData) {
  platform::GameObject* entered = eventData.pointerEnter.get();
  return entered != nullptr ? &entered->transform() : nullptr;
}

}  // namespace

void Dragable::OnPointerDown(platform::ui::PointerEventData& eventData) {
  if (PointerDown) PointerDown(Entered(eventData));
}

void Dragable::OnPointerUp(platform::ui::PointerEventData& eventData) {
  if (PointerUp) PointerUp(Entered(eventData));
}

}  // namespace hollin
