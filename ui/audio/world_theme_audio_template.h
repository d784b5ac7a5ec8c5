#pragma once
// A world theme's audio: the sound bank (mixer buses, snapshots, sound groups) its middleware object is
// made from. A config asset, loaded by address and kept in the global cache.

#include "platform/audio/sound_bank.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class WorldThemeAudioTemplate : public platform::ScriptableObject {
 public:
  platform::audio::SoundBank soundBank;
  PLATFORM_RECORD(WorldThemeAudioTemplate, soundBank)
};

}  // namespace hollin
