/*
 * Runs Execute to its end inside Run, ignoring the token, then reports completion.
 */
#include "frame/commands/a_sync_command.h"

#include <utility>

namespace hollin {

using platform::async::CancellationToken;
using platform::async::Task;

Task<> ASyncCommand::Run(CancellationToken) {
  Execute();
  return {};
}

}  // namespace hollin
