/*
 * Passes the queue's token to the wrapped function and returns that function's task as the
 * command's own.
 */
#include "frame/commands/async_action_command.h"

#include <utility>

namespace hollin {

using platform::async::CancellationToken;
using platform::async::Task;

AsyncActionCommand::AsyncActionCommand(Function function) : function_(std::move(function)) {}

Task<> AsyncActionCommand::Execute(CancellationToken token) {
  if (!function_) return {};
  return function_(token);
}

}  // namespace hollin
