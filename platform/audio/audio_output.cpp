/*
 * Turns decibels into a linear gain, and distance into a factor falling linearly from 1 to 0.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

float LinearGain(float db) {
  // Negated so that NaN gives silence too.
  if (!(db > SILENT_DB)) return 0;
  return std::pow(10.0f, db / 20);
}

float DistanceRolloff(float distance) {
  if (!(distance > ROLLOFF_NEAR_DISTANCE)) return 1;
  return std::clamp((ROLLOFF_FAR_DISTANCE - distance) / (ROLLOFF_FAR_DISTANCE - ROLLOFF_NEAR_DISTANCE), 0.0f,
                    1.0f);
}

}  // namespace platform::audio
