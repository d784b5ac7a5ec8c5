/*
 * Marks objects to survive scene loads and remembers them through handles, so that those destroyed
 * since are left out when the list is read.
 */
#include "frame/boot/reference_service.h"

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace hollin {

void ReferenceService::RegisterPersistent(platform::GameObject& object) {
  platform::Object::DontDestroyOnLoad(object);
  objects_.emplace_back(&object);
}

std::vector<platform::GameObject*> ReferenceService::PersistentObjects() const {
  std::vector<platform::GameObject*> result;
  for (const auto& object : objects_) {
    if (object) result.push_back(object.get());
  }
  return result;
}

}  // namespace hollin
