#pragma once
// The base of the animations a state toggle plays on its object as it is shown (Intro) or hidden
// (Outro). The assets are shared by many objects and keep no state of their own: each Execute owns its
// tween and callbacks, and a running tween is left alone when another animation starts on the object.
// Tweens run on the scaled game clock.

#include <memory>
#include <stdexcept>

#include "platform/engine/enum_names.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scriptable_object.h"

namespace platform {
class GameObject;
class Object;
class Transform;
}  // namespace platform

namespace platform::tween {
class Tween;
}

namespace hollin {

// Intro: the object is being shown; Outro: it is being hidden.
PLATFORM_ENUM(ToggleAnimationType, int, Intro = 0, Outro = 1)

// What an animation covers, drawn only in an editor; kept as data.
class IToggleAnimationGizmo {
 public:
  virtual ~IToggleAnimationGizmo() = default;
  virtual void Draw(platform::Transform& /*root*/) const {}
};

// A box at `offset` of `size` (times the root's world scale with inheritSize), turned with the root
// with inheritRotation.
class ToggleAnimationGizmoBox : public IToggleAnimationGizmo {
 public:
  bool inheritRotation = false;
  bool inheritSize = false;
  platform::Vector3 offset{0, 0, 0};
  platform::Vector3 size{1, 1, 1};
  platform::Color color = platform::Color::white();

  PLATFORM_RECORD(ToggleAnimationGizmoBox, inheritRotation, inheritSize, offset, size, color)
};

// Drawn by the animation itself.
class ToggleAnimationGizmoCustom : public IToggleAnimationGizmo {
 public:
  PLATFORM_RECORD(ToggleAnimationGizmoCustom)
};

class ToggleAnimationBase : public platform::ScriptableObject {
 public:
  using Type = ToggleAnimationType;

  // Once, when the owning component is created.
  virtual void Init(platform::Transform& /*root*/) {}
  // Plays the animation on the root after the extra delay.
  virtual void Execute(platform::Transform& /*root*/, float /*extraDelay*/) {
    throw std::logic_error("ToggleAnimationBase.Execute is not implemented by " + name());
  }
  virtual void DrawCustomGizmo(platform::Transform& /*root*/) {}

  // min + (max - min) x a fixed number in [0, 1] drawn from the object's instance id: the objects of
  // one site start staggered, and each one at the same time on every play.
  static float PerObjectDelay(platform::Vector2 minMax, const platform::Object& object);

  // An Outro hides the object once its tween has completed (a killed tween leaves it as it is).
  static void HideOnOutroComplete(platform::tween::Tween& tween, Type type, platform::GameObject& object);

  std::unique_ptr<IToggleAnimationGizmo> toggleAnimationGizmo;
  bool ShowGizmoSetup = false;

  PLATFORM_RECORD(ToggleAnimationBase, toggleAnimationGizmo, ShowGizmoSetup)
};

}  // namespace hollin
