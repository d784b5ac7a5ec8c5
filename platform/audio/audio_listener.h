#pragma once
// Marks the object the player hears from; a scene keeps one active. The headless voices do not pan, so
// the listener only has to exist and be switched with the camera that carries the ears.

#include "platform/engine/scene_component.h"

namespace platform::audio {

class AudioListener final : public SceneComponent {};

}  // namespace platform::audio
