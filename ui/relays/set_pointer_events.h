#pragma once
// Runs plain actions on the UI pointer click, down and up of its object; code assigns them (a mission pin
// sets onPointerClick to its click handler when its view is made). An action left empty does nothing.

#include <functional>

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class SetPointerEvents final : public platform::SceneComponent,
                               public platform::ui::IPointerClickHandler,
                               public platform::ui::IPointerDownHandler,
                               public platform::ui::IPointerUpHandler {
 public:
  std::function<void()> onPointerClick;
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;

  void OnPointerClick(platform::ui::PointerEventData& eventData) override;
  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;
};

}  // namespace hollin
