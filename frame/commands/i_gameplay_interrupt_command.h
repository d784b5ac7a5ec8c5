#pragma once
// A flow that takes the screen on its own initiative (a save conflict, a notice, a tutorial). The
// gameplay interruption service runs one at a time: the highest Priority among the pending commands that
// target the current UI state, while no lock is held. The command raises OnFinished when its flow is
// over, during or after Execute; until then no other interruption starts, so a command that never raises
// it blocks every later one. The service disposes it after it finished.

#include <vector>

#include "frame/commands/a_async_command.h"
#include "frame/scenes/scene_contracts.h"
#include "platform/engine/event.h"

namespace hollin {

class IGameplayInterruptCommand : public AAsyncCommand {
 public:
  // Larger runs first; ties go to the earliest scheduled.
  virtual int Priority() const = 0;
  // Fixed when the command is made.
  virtual const std::vector<UIState>& TargetedUiStates() const = 0;

  platform::Event<> OnFinished;
};

}  // namespace hollin
