#pragma once
// The boot's version and device checks, before the splash. A version below the remote minimum shows the
// force-update screen and the boot waits while it stays; a device below the remote requirements is told so
// and plays on once the popup is closed.

#include "frame/commands/a_async_command.h"

namespace hollin {

class VersionAndDeviceChecksCommand final : public AAsyncCommand {
 public:
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;
};

}  // namespace hollin
