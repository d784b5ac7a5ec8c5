#pragma once
// Base of the commands that finish inside Execute; the queue goes on to the next one at once. An
// exception out of Execute drops the rest of the queue's batch and goes to the engine log; the command
// is disposed either way.

#include "frame/commands/i_command.h"

namespace hollin {

// A command that finishes inside Execute.
class ASyncCommand : public ICommand {
 public:
  virtual void Execute() = 0;

 private:
  platform::async::Task<> Run(platform::async::CancellationToken token) final;
};

}  // namespace hollin
