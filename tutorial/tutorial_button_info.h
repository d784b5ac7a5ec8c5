#pragma once
// Marks the control a tutorial focus stands for, with the scale of the focus around its bounds. A
// GameObjectLinker whose ButtonInfo names this component links this object and its clickable.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/clickables/a_clickable.h"

namespace hollin {

class TutorialButtonInfo : public platform::SceneComponent {
 public:
  platform::Ptr<AClickable> aclickable;
  // The focus fits the bounds as they are unless a template says otherwise.
  float scaleX = 1;
  float scaleY = 1;
};

}  // namespace hollin
