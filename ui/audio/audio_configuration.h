#pragma once
// Designer values of the audio service; a config asset.

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class AudioConfiguration : public platform::ScriptableObject {
 public:
  // Game-time seconds of silence before the background music starts again.
  float pauseSecondsBetweenMusic = 20;
  PLATFORM_RECORD(AudioConfiguration, pauseSecondsBetweenMusic)
};

}  // namespace hollin
