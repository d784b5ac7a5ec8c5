/*
 * Keeps a list of clip states, looked up by name with a linear search, and advances the playing
 * ones once per Update. Play, Stop and Blend only set flags, weights and speeds; time and gradual
 * weight change move in Update alone. A state that is not playing has time and weight 0, because
 * stopping rebuilds it from its clip.
 */
#include "platform/anim/legacy_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace platform::anim {

void LegacyAnimation::AddClip(LegacyAnimationClip added) {
  if (State* existing = Find(added.name)) {
    // Only the clip data is replaced: a playing state keeps its time and weight, and the new
    // length counts from the next Update.
    existing->clip = std::move(added);
    return;
  }
  // Growing the vector can move the states, so a pointer from Find must not be kept across this
  // call.
  states_.push_back(State{std::move(added)});
}

const std::string& LegacyAnimation::DefaultClip() const {
  static const std::string none;
  if (!clip.empty()) return clip;
  return states_.empty() ? none : states_.front().clip.name;
}

LegacyAnimation::State* LegacyAnimation::Find(std::string_view name) {
  auto found =
      std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.clip.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

const LegacyAnimation::State* LegacyAnimation::Find(std::string_view name) const {
  return const_cast<LegacyAnimation*>(this)->Find(name);
}

LegacyAnimation::State* LegacyAnimation::FindOrWarn(std::string_view name) {
  State* state = Find(name);
  if (state == nullptr) {
    Debug::LogWarning("LegacyAnimation on " + gameObject().name() + ": no clip '" + std::string(name) + "'");
  }
  return state;
}

void LegacyAnimation::Play() {
  Play(DefaultClip());
}

bool LegacyAnimation::Play(std::string_view name) {
  State* state = FindOrWarn(name);
  if (state == nullptr) return false;
  // Rebuilding in place resets the requested clip too, and `state` still points at its element.
  for (State& other : states_) other = State{std::move(other.clip)};
  state->playing = true;
  state->weight = 1;
  return true;
}

void LegacyAnimation::Stop() {
  for (State& state : states_) state = State{std::move(state.clip)};
}

bool LegacyAnimation::Blend(std::string_view name, float duration) {
  State* state = FindOrWarn(name);
  if (state == nullptr) return false;
  state->playing = true;
  // A blend of no length (or a bad one) is there at once.
  if (!(duration > 0) || !std::isfinite(duration)) {
    state->weight = 1;
    state->blendSpeed = 0;
  } else {
    // The speed covers only the weight still missing: from 0.25 over 0.5 seconds it is 1.5 per
    // second.
    state->blendSpeed = (1 - state->weight) / duration;
  }
  return true;
}

bool LegacyAnimation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  const State* state = Find(name);
  return state != nullptr && state->playing;
}

float LegacyAnimation::GetWeight(std::string_view name) const {
  const State* state = Find(name);
  return state != nullptr && state->playing ? state->weight : 0;
}

float LegacyAnimation::GetTime(std::string_view name) const {
  const State* state = Find(name);
  return state != nullptr ? state->time : 0;
}

void LegacyAnimation::Update() {
  const float dt = std::max(0.0f, Time::deltaTime);
  for (State& state : states_) {
    if (!state.playing) continue;
    if (state.blendSpeed != 0) {
      state.weight = std::min(1.0f, state.weight + state.blendSpeed * dt);
      if (state.weight >= 1) state.blendSpeed = 0;
    }
    state.time += dt;
    const float length = state.clip.length;
    if (state.clip.loop) {
      // The remainder keeps the overshoot: length 2 and time 5.5 give 1.5. A length of 0 must not
      // reach fmod, which would return NaN.
      if (length > 0 && state.time >= length) state.time = std::fmod(state.time, length);
    } else if (state.time >= length) {
      state = State{std::move(state.clip)};
    }
  }
}

void LegacyAnimation::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const LegacyAnimation*>(&original);
  if (!source) return;
  clip = source->clip;
  // Playback progress is copied with the clips, so the copy continues from the same times and
  // weights.
  states_ = source->states_;
}

}  // namespace platform::anim
