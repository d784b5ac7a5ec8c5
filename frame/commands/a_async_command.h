#pragma once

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
