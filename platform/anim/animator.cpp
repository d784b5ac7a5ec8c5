#include "platform/anim/animator.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/time.h"

namespace platform::anim {

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so a hash may be kept in data.
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::AddState(AnimatorState state) {
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
  states_.push_back(std::move(state));
}

void Animator::Play(std::string_view state) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name != state) continue;
    if (current_ >= 0 && current_ != static_cast<int>(i)) Leave();
    current_ = static_cast<int>(i);
    time_ = 0;
    nextEvent_ = 0;
    // Events at time 0 fire at once, as the first frame of the state shows them.
    Advance(0);
    return;
  }
}

void Animator::SetTrigger(int hash) {
  for (const AnimatorState& state : states_) {
    if (std::find(state.triggers.begin(), state.triggers.end(), hash) != state.triggers.end()) {
      Play(state.name);
      return;
    }
  }
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

void Animator::Update() {
  if (current_ >= 0) Advance(Time::deltaTime);
}

void Animator::Advance(float delta) {
  const int playing = current_;
  time_ += delta;
  while (current_ == playing) {
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    const float end = state.duration;
    // An event may Play another state (or this one again): the loop stops as soon as it does.
    while (current_ == playing && nextEvent_ < state.events.size() &&
           state.events[nextEvent_].time <= time_ &&
           (state.events[nextEvent_].time < end || (!state.loop && state.events[nextEvent_].time <= end))) {
      const std::function<void()> callback = state.events[nextEvent_++].callback;
      if (callback) callback();
    }
    if (current_ != playing || time_ < end) return;
    if (!state.loop) {
      Leave();
      return;
    }
    if (end <= 0) return;
    time_ -= end;
    nextEvent_ = 0;
  }
}

void Animator::Leave() {
  // A copy: a behaviour may add states or play one.
  const std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours =
      states_[static_cast<std::size_t>(current_)].behaviours;
  current_ = -1;
  time_ = 0;
  nextEvent_ = 0;
  for (const auto& behaviour : behaviours) {
    if (behaviour) behaviour->OnStateExit(*this);
  }
}

}  // namespace platform::anim
