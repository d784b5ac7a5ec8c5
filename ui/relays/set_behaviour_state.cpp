/*
 * Turns four engine callbacks into template events, all through one helper that leaves an event
 * without listeners alone.
 */
#include "ui/relays/set_behaviour_state.h"

namespace hollin {

namespace {

void RaiseIfSet(const platform::Event<>& event) {
  if (!event.empty()) event.Invoke();
}

}  // namespace

void SetBehaviourState::Awake() {
  RaiseIfSet(onCreation);
}

void SetBehaviourState::Start() {
  RaiseIfSet(onStart);
}

void SetBehaviourState::OnEnable() {
  RaiseIfSet(onEnable);
}

void SetBehaviourState::OnParticleSystemStopped() {
  RaiseIfSet(onParticleSystemStop);
}

}  // namespace hollin
