#pragma once
// The mixer: buses in a tree, exposed parameters in dB that scripts set by name, and snapshots that
// move every bus to its own level over a given time. A bus's level is its exposed parameter plus its
// snapshot level plus its parent's level. Until the first transition the mixer sits on its first
// snapshot (or at 0 dB without snapshots). Stepped by its owner with unscaled time.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/sound_bank.h"

namespace platform::audio {

class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(std::vector<MixerBus> buses, std::vector<MixerSnapshot> snapshots);

  // False when no bus exposes that parameter.
  bool SetFloat(std::string_view parameter, float db);
  std::optional<float> GetFloat(std::string_view parameter) const;

  // Moves towards the named snapshot over `seconds` (0 or less: at once); false for an unknown name.
  bool TransitionToSnapshot(std::string_view name, float seconds);
  // The snapshot moved to last; empty before any.
  const std::string& CurrentSnapshot() const { return currentSnapshot_; }
  bool IsTransitioning() const { return transitionLeft_ > 0; }

  // The bus's level in dB, parents included; 0 for an unknown bus.
  float BusLevelDb(std::string_view bus) const;

  void Update(float unscaledDeltaTime);

 private:
  struct BusState {
    MixerBus bus;
    float parameterDb = 0;
    float snapshotDb = 0;
    float fromDb = 0;
    float toDb = 0;
  };
  const BusState* FindBus(std::string_view name) const;
  float SnapshotLevel(const MixerSnapshot& snapshot, std::string_view bus) const;

  std::vector<BusState> buses_;
  std::vector<MixerSnapshot> snapshots_;
  std::string currentSnapshot_;
  float transitionLength_ = 0;
  float transitionLeft_ = 0;
};

}  // namespace platform::audio
