#pragma once
// The world's mission pins, keyed by MissionPinKey::For of the mission id. A key holds one pin: adding
// it again gives the pin already there. Not interactable until the first pin update has set it, and
// not while a card moves the camera to a mission.

#include <map>
#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Prefab;
}

namespace hollin {

class MissionPinView;

class MissionPinContainer final : public platform::SceneComponent {
 public:
  const platform::Prefab* pinTemplate = nullptr;

  // The registered pin, or a new one from the template under the container at that position, with no
  // rotation. Null without a template that builds a pin.
  MissionPinView* AddPin(int key, platform::Vector3 worldPosition);
  bool HasPin(int key) const;
  bool TryGetPin(int key, MissionPinView*& pin) const;
  std::vector<MissionPinView*> GetAllPins() const;
  // Completes and stops the pin's fades first, then destroys it.
  void RemovePin(int key);
  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool value) { isInteractable_ = value; }

 private:
  std::map<int, platform::Ptr<MissionPinView>> pinLocations;
  bool isInteractable_ = false;
};

}  // namespace hollin
