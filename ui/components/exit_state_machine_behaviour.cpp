/*
 * Passes the animator's exit callback on as an event without arguments.
 */
#include "ui/components/exit_state_machine_behaviour.h"

namespace hollin {

void ExitStateMachineBehaviour::OnStateExit(platform::anim::Animator& /*animator*/) {
  OnExit.Invoke();
}

}  // namespace hollin
