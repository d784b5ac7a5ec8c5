/*
 * Builds mission pins from a template and keeps them in one map that adding, lookup, listing and
 * removal all share. An entry counts as a pin only while its pointer is non-null, so the lookups
 * test the pointer as well as the key.
 */
#include "missions/pins/mission_pin_container.h"

#include "frame/log/log.h"
#include "missions/pins/mission_pin_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"

namespace hollin {

MissionPinView* MissionPinContainer::AddPin(int key, platform::Vector3 worldPosition) {
  MissionPinView* existing = nullptr;
  if (TryGetPin(key, existing)) return existing;
  if (pinTemplate == nullptr) {
    Log::Error("MissionPinContainer: no pin template; the pin of key {0} is not shown", key);
    return nullptr;
  }
  platform::GameObject* object = platform::Object::Instantiate(*pinTemplate, &transform());
  object->transform().set_position(worldPosition);
  object->transform().set_rotation(platform::Quaternion::identity());
  MissionPinView* pin = object->GetComponent<MissionPinView>();
  // The component can only be looked for on the finished instance, so a failed check has to
  // destroy that object again before anything is registered.
  if (pin == nullptr) {
    Log::Error("MissionPinContainer: the pin template {0} holds no MissionPinView", pinTemplate->name());
    platform::Object::Destroy(object);
    return nullptr;
  }
  // Assignment also replaces an entry whose pointer is null, which TryGetPin reports as absent; an
  // insert would leave the null in place.
  pinLocations[key] = pin;
  return pin;
}

bool MissionPinContainer::HasPin(int key) const {
  auto found = pinLocations.find(key);
  return found != pinLocations.end() && found->second;
}

bool MissionPinContainer::TryGetPin(int key, MissionPinView*& pin) const {
  auto found = pinLocations.find(key);
  pin = found != pinLocations.end() ? found->second.get() : nullptr;
  return pin != nullptr;
}

std::vector<MissionPinView*> MissionPinContainer::GetAllPins() const {
  std::vector<MissionPinView*> pins;
  for (const auto& [key, pin] : pinLocations) {
    if (pin) pins.push_back(pin.get());
  }
  return pins;
}

void MissionPinContainer::RemovePin(int key) {
  auto found = pinLocations.find(key);
  if (found == pinLocations.end()) return;
  if (MissionPinView* pin = found->second.get()) {
    // A fade-in's completion callback holds the raw view pointer, so the fades must end while the
    // view still exists.
    pin->KillTweens();
    platform::Object::Destroy(&pin->gameObject());
  }
  pinLocations.erase(found);
}

}  // namespace hollin
