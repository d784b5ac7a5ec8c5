#pragma once
// Runs its actions on the UI pointer down and up of its object, each with the transform of the object
// the pointer has entered (null when it is over none), so a drop target can be told where it ended.

#include <functional>

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Transform;
}

namespace hollin {

class Dragable final : public platform::SceneComponent,
                       public platform::ui::IPointerDownHandler,
                       public platform::ui::IPointerUpHandler {
 public:
  std::function<void(platform::Transform*)> PointerDown;
  std::function<void(platform::Transform*)> PointerUp;

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;
};

}  // namespace hollin
