#pragma once
// Destroying engine objects without caring whether they are still there.

#include "platform/engine/object.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class ObjectExtensionMethods {
 public:
  // Destroys every child object of the transform (at the end of the frame; at once outside play mode).
  // The transform's own object stays.
  static void ClearHierarchy(platform::Transform& transform);

  // Nothing for a missing or already destroyed object; otherwise destroys it at the end of the frame
  // (at once outside play mode).
  static void SafeDestroy(platform::Object* object);
  template <class T>
  static void SafeDestroy(const platform::Ptr<T>& object) {
    SafeDestroy(static_cast<platform::Object*>(object.get()));
  }
};

}  // namespace hollin
