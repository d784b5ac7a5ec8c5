#pragma once
// The base of the animations a state toggle plays on its object as it is shown (Intro) or hidden
// (Outro). The assets are shared by many objects and keep no state of their own.

#include <stdexcept>

#include "platform/engine/scriptable_object.h"

namespace platform {
class Transform;
}

namespace hollin {

class ToggleAnimationBase : public platform::ScriptableObject {
 public:
  enum class Type { Intro = 0, Outro = 1 };

  // Once, when the owning component is created.
  virtual void Init(platform::Transform& /*root*/) {}
  // Plays the animation on the root after the extra delay.
  virtual void Execute(platform::Transform& /*root*/, float /*extraDelay*/) {
    throw std::logic_error("ToggleAnimationBase.Execute is not implemented by " + name());
  }
};

}  // namespace hollin
