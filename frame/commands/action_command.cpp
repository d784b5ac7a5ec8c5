/*
 * Calls the wrapped function in place; the test guards against std::bad_function_call, which an
 * empty std::function throws when invoked.
 */
#include "frame/commands/action_command.h"

#include <utility>

namespace hollin {

using platform::async::CancellationToken;
using platform::async::Task;

ActionCommand::ActionCommand(std::function<void()> action) : action_(std::move(action)) {}

void ActionCommand::Execute() {
  if (action_) action_();
}

}  // namespace hollin
