#pragma once
// A control that raises onClick when it is clicked with the primary pointer while interactable.

#include "platform/canvas/selectable.h"
#include "platform/engine/event.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform::ui
