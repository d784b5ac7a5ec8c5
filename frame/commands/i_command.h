#pragma once
// What a command queue runs. Commands derive from ASyncCommand or AAsyncCommand; the queue disposes each
// one after it ran.

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

class ICommand {
 public:
  virtual ~ICommand() = default;
  // Undoes what the command set up (subscriptions); called once, after it ran.
  virtual void Dispose() {}

 private:
  friend class CommandQueue;
  friend class ASyncCommand;
  friend class AAsyncCommand;
  ICommand() = default;

  // A synchronous command runs inside this call and returns a completed task.
  virtual platform::async::Task<> Run(platform::async::CancellationToken token) = 0;
};

}  // namespace hollin
