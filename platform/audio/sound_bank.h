#pragma once
// What a sound bank holds, as designer content: the mixer's buses and snapshots and the sound groups
// that play on them. Plain records, so a bank reads from a config asset.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace platform::audio {

// One bus of the mixer. A bus with an exposed parameter can be set by name in dB; a bus's level adds
// its parent's.
struct MixerBus {
  std::string name;
  std::string parent;
  std::string exposedParameter;
  PLATFORM_RECORD(MixerBus, name, parent, exposedParameter)
};

struct MixerLevel {
  std::string bus;
  float db = 0;
  PLATFORM_RECORD(MixerLevel, bus, db)
};

// A named set of bus levels the mixer moves to; buses it does not list go to 0 dB.
struct MixerSnapshot {
  std::string name;
  std::vector<MixerLevel> levels;
  PLATFORM_RECORD(MixerSnapshot, name, levels)
};

// One take of a group. Its sound file is content/audio/<group>/<name>.wav where one ships; the length
// is kept here so that the headless engine plays it for as long as the file would.
struct SoundVariation {
  std::string name;
  float lengthSeconds = 1;
  PLATFORM_RECORD(SoundVariation, name, lengthSeconds)
};

// Sounds are asked for by group name; each play picks the next variation in turn.
struct SoundGroup {
  std::string name;
  std::string bus;
  bool loop = false;
  std::vector<SoundVariation> variations;
  PLATFORM_RECORD(SoundGroup, name, bus, loop, variations)
};

struct SoundBank {
  std::vector<MixerBus> buses;
  std::vector<MixerSnapshot> snapshots;
  std::vector<SoundGroup> groups;
  PLATFORM_RECORD(SoundBank, buses, snapshots, groups)
};

}  // namespace platform::audio
