#pragma once
// Marks an object as a selection target; it carries no behaviour of its own.

#include "platform/engine/scene_component.h"

namespace hollin {

class SelectionBase : public platform::SceneComponent {};

}  // namespace hollin
