/*
 * Passes each request to the audio service, looked up anew per call, with `root` as the transform
 * to follow.
 */
#include "ui/audio/follow_transform_sound_trigger.h"

#include "ui/audio/audio_service.h"

namespace hollin {

void FollowTransformSoundTrigger::PlaySound(Sound sound) {
  AudioService* audio = AudioService::TryGet();
  if (audio && root) audio->PlaySoundFollowTransform(sound, *root);
}

}  // namespace hollin
