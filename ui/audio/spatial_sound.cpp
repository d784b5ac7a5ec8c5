/*
 * Compares the listener's distance with the threshold on every update, and starts or stops the
 * loop through the handle that the last play returned.
 */
#include "ui/audio/spatial_sound.h"

#include "platform/engine/transform.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void SpatialSound::Update() {
  if (appIsShuttingDown) return;
  const AudioService* audio = AudioService::TryGet();
  // Without the audio service this is false, so a loop that is still playing is stopped below. A
  // distance equal to the threshold, 150 by default, is already out of range.
  const bool inRange = audio && audio->GetDistanceToListener(transform().position()) < distanceThreshold;
  if (!started_) {
    if (inRange) Play();
    return;
  }
  const bool playing = soundVariation.IsPlaying();
  if (playing && !inRange) {
    soundVariation.Stop();
  } else if (!playing && inRange) {
    Play();
  }
}

void SpatialSound::Play() {
  if (!hasSound) return;
  AudioService* audio = AudioService::TryGet();
  if (!audio) return;
  soundVariation = audio->PlaySoundFollowTransform(soundId, transform()).SoundGroupVariation;
  started_ = true;
}

void SpatialSound::OnDisable() {
  if (soundVariation.IsPlaying()) soundVariation.FadeOutAndStop(FADE_OUT_SECONDS);
}

}  // namespace hollin
