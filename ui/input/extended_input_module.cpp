/*
 * Stores the last awakened module in `instance` for static callers, and looks up pointers with
 * creation switched on, so even a plain query can add pointer data.
 */
#include "ui/input/extended_input_module.h"

namespace hollin {

void ExtendedInputModule::Awake() {
  instance = this;
}

platform::ui::PointerEventData* ExtendedInputModule::GetEventData(int pointerId) {
  platform::ui::PointerEventData* data = nullptr;
  GetPointerData(pointerId, data, true);
  return data;
}

platform::GameObject* ExtendedInputModule::PressedUiElement(int pointerId) {
  const platform::ui::PointerEventData* data = GetEventData(pointerId);
  return data ? data->pointerEnter.get() : nullptr;
}

}  // namespace hollin
