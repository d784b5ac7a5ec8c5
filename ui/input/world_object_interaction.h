#pragma once
// Taps on world objects. With no listener registered a tap does nothing, not even a ray cast. Else the
// finger's ray is cast at any distance into every layer but the ignored one, triggers included, into a
// buffer of RAYCAST_HITS allocated once. Over the GUI only listeners that interact through the GUI
// count. Listeners that interact through other objects are tapped at once; of the others only the
// nearest is tapped, and only when nothing at all lies in front of it.

#include <map>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/physics/collider.h"
#include "platform/touch/finger.h"
#include "ui/input/a_gesture_handler.h"
#include "ui/input/i_finger_tap_listener.h"

namespace platform {
class GameObject;
}

namespace hollin {

class WorldObjectInteraction : public AGestureHandler {
 public:
  static constexpr int RAYCAST_HITS = 1024;

  explicit WorldObjectInteraction(InputManager& inputManager);

  void Subscribe() override;
  void Unsubscribe() override;

  // The listener must be a scene component. A second listener for the same object replaces the first
  // (logged).
  void AddFingerTapListener(IFingerTapListener& listener);
  void RemoveFingerTapListener(IFingerTapListener& listener);

 private:
  struct Entry {
    platform::Ptr<platform::SceneComponent> component;
    IFingerTapListener* listener = nullptr;
  };

  void HandleFingerTap(platform::touch::Finger& finger);
  IFingerTapListener* ListenerOf(const platform::GameObject& object);

  std::map<const platform::GameObject*, Entry> listeners_;
  std::vector<platform::physics::RaycastHit> hits_;
};

}  // namespace hollin
