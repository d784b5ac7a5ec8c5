#pragma once
// Base of the commands that wait: the queue awaits the task Execute returns before it runs the next one.
// Execute gets the queue's token, which the queue's Cancel cancels. An exception or a cancellation out of
// the task ends the queue's batch (the exception goes to the engine log); the command is disposed either way.

#include "frame/commands/i_command.h"

namespace hollin {

// A command the queue awaits; it should observe the queue's token on long waits.
class AAsyncCommand : public ICommand {
 public:
  virtual platform::async::Task<> Execute(platform::async::CancellationToken token) = 0;

 private:
  platform::async::Task<> Run(platform::async::CancellationToken token) final;
};

}  // namespace hollin
