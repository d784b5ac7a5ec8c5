#pragma once
// Put on an animator state: raises OnExit each time the animator leaves that state, when the state
// ends or another one is played over it (a replay of the state is no leaving).

#include "platform/anim/animator.h"
#include "platform/engine/event.h"

namespace hollin {

class ExitStateMachineBehaviour final : public platform::anim::StateMachineBehaviour {
 public:
  platform::Event<> OnExit;

  void OnStateExit(platform::anim::Animator& animator) override;
};

}  // namespace hollin
