#pragma once
// The boot's sign-in step, after the splash: a player nobody signed in yet gets an anonymous user, so that
// the cloud copy, remote texts and admin commands have someone to belong to. A failure (offline) is
// logged and the boot goes on; the next start tries again.

#include "frame/commands/a_async_command.h"

namespace hollin {

class SignInCommand final : public AAsyncCommand {
 public:
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;
};

}  // namespace hollin
