#pragma once
// Fired by the gameplay interruption service: Started right before a command's Execute, Finished after
// the command finished and was disposed.

#include <memory>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

struct GameplayInterruptionStartedSignal {
  std::shared_ptr<IGameplayInterruptCommand> InterruptionCommand;
};

struct GameplayInterruptionFinishedSignal {
  std::shared_ptr<IGameplayInterruptCommand> InterruptionCommand;
};

}  // namespace hollin
