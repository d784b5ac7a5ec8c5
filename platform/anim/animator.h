#pragma once
// A timed state player standing in for a key-framed animator: each state has a duration and events at
// times within it (callbacks that change what the state shows). Play starts a state from its beginning,
// again when it is already playing. A state that does not loop ends at its duration, once; a looping
// state raises its events on every loop and never ends. States run
// on the scaled game clock (Time::deltaTime), in Update, while the animator is active and enabled.
// A prefab builder adds the states.
//
// The animator leaves a state when it ends or when another state is played; then the state's
// behaviours hear OnStateExit. A replay of the playing state restarts it
// without leaving it; disabling or destroying the animator leaves no state.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_component.h"

namespace platform::anim {

class Animator;

// Put on animator states to hear the animator leave them.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimatorEvent {
  float time = 0;
  std::function<void()> callback;
};

struct AnimatorState {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<AnimatorEvent> events;
  // The triggers that start this state (hashes of StringToHash).
  std::vector<int> triggers;
  // Shared: one behaviour may sit on several states.
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class Animator : public SceneComponent {
 public:
  static int StringToHash(std::string_view name);

  void AddState(AnimatorState state);
  // An unknown name plays nothing and leaves the current state.
  void Play(std::string_view state);
  // Plays the first state that the trigger starts; nothing when none does.
  void SetTrigger(int hash);

  // The playing state's name; empty when none plays.
  const std::string& CurrentState() const;
  float StateTime() const { return time_; }

  // The first behaviour of type T on any state, in the order the states were added; null when none.
  template <class T>
  T* GetBehaviour() const {
    for (const AnimatorState& state : states_) {
      for (const auto& behaviour : state.behaviours) {
        if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
      }
    }
    return nullptr;
  }

 protected:
  void Update() override;

 private:
  void Advance(float delta);
  // Nothing plays afterwards; the state's behaviours hear it.
  void Leave();

  std::vector<AnimatorState> states_;
  int current_ = -1;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
};

}  // namespace platform::anim
