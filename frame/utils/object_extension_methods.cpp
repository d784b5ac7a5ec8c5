#include "frame/utils/object_extension_methods.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace hollin {

void ObjectExtensionMethods::ClearHierarchy(platform::Transform& transform) {
  // Outside play mode Destroy is immediate and shrinks the child list: take the children first.
  std::vector<platform::Ptr<platform::GameObject>> children;
  children.reserve(static_cast<std::size_t>(transform.childCount()));
  for (int i = 0; i < transform.childCount(); ++i) {
    children.emplace_back(&transform.GetChild(i)->gameObject());
  }
  for (const auto& child : children) {
    SafeDestroy(child);
  }
}

void ObjectExtensionMethods::SafeDestroy(platform::Object* object) {
  if (object == nullptr || !object->life()->alive) {
    return;
  }
  platform::Object::Destroy(object);
}

}  // namespace hollin
