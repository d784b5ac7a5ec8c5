#pragma once
// An asynchronous command around a function that returns a task, so that a coroutine can take its place
// in a queue without a command class of its own. An empty function completes at once.

#include <functional>

#include "frame/commands/a_async_command.h"

namespace hollin {

// Runs the function with the queue's token and completes when its task completes.
class AsyncActionCommand final : public AAsyncCommand {
 public:
  using Function = std::function<platform::async::Task<>(platform::async::CancellationToken)>;

  explicit AsyncActionCommand(Function function);
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

 private:
  Function function_;
};

}  // namespace hollin
