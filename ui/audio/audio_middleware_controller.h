#pragma once
// Sits on the root of an instantiated audio template, beside the middleware, and hands out its mixer.

#include "platform/audio/audio_mixer.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class AudioMiddlewareController final : public platform::SceneComponent {
 public:
  platform::audio::AudioMixer* audioMixer = nullptr;

  platform::audio::AudioMixer* AudioMixer() const { return audioMixer; }
};

}  // namespace hollin
