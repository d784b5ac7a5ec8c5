#pragma once
// What every play call answers; the default value means that nothing played.

#include "platform/audio/audio_middleware.h"

namespace hollin {

struct PlayAudioTrackResult {
  bool SoundPlayed = false;
  // The variation that plays; empty when nothing played.
  platform::audio::VariationHandle SoundGroupVariation;
};

}  // namespace hollin
