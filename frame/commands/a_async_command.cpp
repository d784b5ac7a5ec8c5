/*
 * Hands the command's private Run over to Execute with the same token.
 */
#include "frame/commands/a_async_command.h"

#include <utility>

namespace hollin {

using platform::async::CancellationToken;
using platform::async::Task;

Task<> AAsyncCommand::Run(CancellationToken token) {
  return Execute(token);
}

}  // namespace hollin
