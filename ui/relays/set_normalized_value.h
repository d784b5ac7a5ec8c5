#pragma once
// Base of the views that show a value between 0 and 1 (the town's depot and cargo views).

#include "platform/engine/scene_component.h"

namespace hollin {

class SetNormalizedValue : public platform::SceneComponent {
 public:
  virtual void SetValue(float normalizedValue) = 0;
};

}  // namespace hollin
