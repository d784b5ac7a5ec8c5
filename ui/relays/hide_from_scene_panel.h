#pragma once
// A marker for editing tools: the object stays out of their scene panel. No behaviour while the game runs.

#include "platform/engine/scene_component.h"

namespace hollin {

class HideFromScenePanel final : public platform::SceneComponent {};

}  // namespace hollin
