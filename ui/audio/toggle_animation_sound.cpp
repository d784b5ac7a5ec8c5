/*
 * Hands each listed sound to the audio service in list order and drops the results, so no handle
 * is kept here.
 */
#include "ui/audio/toggle_animation_sound.h"

#include "ui/audio/audio_service.h"

namespace hollin {

void ToggleAnimation_Sound::Execute(platform::Transform& root, float /*extraDelay*/) {
  AudioService* audio = AudioService::TryGet();
  if (!audio) return;
  for (const Sound sound : soundIds) audio->PlaySoundFollowTransform(sound, root);
}

}  // namespace hollin
