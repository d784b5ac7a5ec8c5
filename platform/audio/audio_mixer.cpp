/*
 * Each bus carries a parameter level set by name and a snapshot level that Update interpolates
 * between two endpoints. A transition only sets those endpoints and the timer; the levels move as
 * Update is called. Reading a bus sums both levels along its chain of parents.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>

namespace platform::audio {

AudioMixer::AudioMixer(std::vector<MixerBus> buses, std::vector<MixerSnapshot> snapshots)
    : snapshots_(std::move(snapshots)) {
  for (MixerBus& bus : buses) buses_.push_back(BusState{std::move(bus)});
  if (snapshots_.empty()) return;
  for (BusState& state : buses_) {
    // With no transition begun, Update runs at progress 1 and writes toDb into snapshotDb, so
    // setting snapshotDb alone would be lost.
    state.snapshotDb = state.toDb = SnapshotLevel(snapshots_.front(), state.bus.name);
  }
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  bool found = false;
  for (BusState& state : buses_) {
    // Buses may share a parameter: all of them are set here, while GetFloat reads the first. An
    // empty name matches none.
    if (!parameter.empty() && state.bus.exposedParameter == parameter) {
      state.parameterDb = db;
      found = true;
    }
  }
  return found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  for (const BusState& state : buses_) {
    if (!parameter.empty() && state.bus.exposedParameter == parameter) return state.parameterDb;
  }
  return std::nullopt;
}

bool AudioMixer::TransitionToSnapshot(std::string_view name, float seconds) {
  auto snapshot = std::find_if(snapshots_.begin(), snapshots_.end(),
                               [&](const MixerSnapshot& candidate) { return candidate.name == name; });
  if (snapshot == snapshots_.end()) return false;
  currentSnapshot_ = snapshot->name;
  for (BusState& state : buses_) {
    // Starting from the level reached so far lets a transition interrupt another without a jump.
    state.fromDb = state.snapshotDb;
    state.toDb = SnapshotLevel(*snapshot, state.bus.name);
  }
  transitionLength_ = transitionLeft_ = std::max(seconds, 0.0f);
  // Applies an immediate change now, so levels are right before the owner's next update.
  if (transitionLeft_ == 0) Update(0);
  return true;
}

float AudioMixer::BusLevelDb(std::string_view bus) const {
  float level = 0;
  // A parent chain that loops back is a content error; stop after visiting every bus once.
  std::size_t guard = buses_.size();
  for (const BusState* state = FindBus(bus); state != nullptr && guard-- > 0;
       state = FindBus(state->bus.parent)) {
    // Decibels add where gains multiply: a bus at -6 under a parent at -4 gives -10.
    level += state->parameterDb + state->snapshotDb;
  }
  return level;
}

void AudioMixer::Update(float unscaledDeltaTime) {
  transitionLeft_ = std::max(transitionLeft_ - unscaledDeltaTime, 0.0f);
  // For a 2-second move from 0 to -20 dB, 0.5 seconds in leaves 1.5, so progress is 0.25 and the
  // level -5.
  const float progress = transitionLength_ > 0 ? 1 - transitionLeft_ / transitionLength_ : 1;
  for (BusState& state : buses_) state.snapshotDb = state.fromDb + (state.toDb - state.fromDb) * progress;
}

const AudioMixer::BusState* AudioMixer::FindBus(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const BusState& state : buses_) {
    if (state.bus.name == name) return &state;
  }
  return nullptr;
}

float AudioMixer::SnapshotLevel(const MixerSnapshot& snapshot, std::string_view bus) const {
  for (const MixerLevel& level : snapshot.levels) {
    if (level.bus == bus) return level.db;
  }
  // A bus the snapshot doesn't list goes to 0 dB rather than keeping its level.
  return 0;
}

}  // namespace platform::audio
