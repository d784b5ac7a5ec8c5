#pragma once
// A looping sound on its object that plays while the listener is nearer than distanceThreshold: it
// stops at once out of range and plays again in range. Disabling it fades a playing loop out. Before a
// world camera is registered every distance is 0, so every spatial sound is in range. A `none` sound
// never plays. Nothing happens without the audio service, or once the application quits.

#include "platform/audio/audio_middleware.h"
#include "platform/engine/scene_component.h"
#include "ui/audio/sound.h"

namespace hollin {

class SpatialSound : public platform::SceneComponent {
 public:
  static constexpr float FADE_OUT_SECONDS = 1;

  float distanceThreshold = 150;
  Sound soundId = Sound::none;
  // Set when the component wakes, from soundId.
  bool hasSound = false;
  platform::audio::VariationHandle soundVariation;
  bool appIsShuttingDown = false;

 protected:
  void Awake() override { hasSound = soundId != Sound::none; }
  void Update() override;
  void OnDisable() override;
  void OnApplicationQuit() override { appIsShuttingDown = true; }

 private:
  void Play();

  bool started_ = false;
};

}  // namespace hollin
