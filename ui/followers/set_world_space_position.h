#pragma once
// Pins its object's height in world space every late update, keeping x and z where its first local
// position puts them under its parent.

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"

namespace hollin {

class SetWorldSpacePosition : public platform::SceneComponent {
 public:
  float verticalPosition = 0;
  platform::Vector3 initialLocalPosition;

 protected:
  void Awake() override { initialLocalPosition = transform().localPosition(); }
  void LateUpdate() override;
};

}  // namespace hollin
