#pragma once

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
