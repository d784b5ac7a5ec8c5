#pragma once
// Base of single-instance scene components: Get remembers the instance while it is alive and otherwise
// looks for the first active one in the loaded scenes.

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

template <class T>
class Singleton : public platform::SceneComponent {
 public:
  // Null when there is none.
  static T* Get() {
    if (T* remembered = instance_.get()) return remembered;
    T* found = platform::Object::FindFirstObjectOfType<T>();
    instance_ = platform::Ptr<T>(found);
    return found;
  }

 private:
  static inline platform::Ptr<T> instance_;
};

}  // namespace hollin
