#pragma once
// The popup telling that a newer version is out; the player may go to the store or close it. A gameplay
// interruption of the World state, after every other one.

#include "frame/commands/a_async_command.h"

namespace hollin {

class ShowSoftUpdateAvailablePopupCommand final : public AAsyncCommand {
 public:
  static constexpr int PRIORITY = -2147483647 - 1;

  platform::async::Task<> Execute(platform::async::CancellationToken token) override;
};

}  // namespace hollin
