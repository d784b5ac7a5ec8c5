#pragma once
// A scene controller's queue of commands, run strictly one after another.
//
// Execute runs the queued commands in order, awaiting asynchronous ones, and disposes each after it
// ran. Commands added while it runs form the next batch of the same run; an Execute called meanwhile
// returns the running one's task, so there is never a second runner. An exception drops the rest of its
// batch and goes to the engine log (the global error handler); a cancellation drops it silently.
// Cancel empties the queue, cancels the token the running command got and hands out a new one.
//
// The runner is one loop, not a chain of continuations: a long batch of commands that finish at once
// does not deepen the stack.

#include <cstddef>
#include <memory>

#include "frame/commands/i_command.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"

namespace hollin {

class CommandQueue {
 public:
  CommandQueue();
  // Cancels: queued commands are dropped, the running one sees its token cancelled.
  ~CommandQueue();
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  CommandQueue& Add(std::shared_ptr<ICommand> command);
  CommandQueue& AddIf(bool condition, std::shared_ptr<ICommand> command);

  // Completes when the queue has run empty (or was cancelled).
  platform::async::Task<> Execute();
  void Cancel();

  platform::async::CancellationToken Token() const;
  bool IsRunning() const;
  // Commands waiting to run, not counting the one running.
  std::size_t Count() const;

 private:
  struct State;
  static platform::async::Task<> Run(std::shared_ptr<State> state, std::size_t generation,
                                     platform::async::TaskCompletionSource<> done);

  std::shared_ptr<State> state_;
};

}  // namespace hollin
