#pragma once
// The popup telling that a newer version is out; the player may go to the store or close it. A gameplay
// interruption of the World state, after every other one.

#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

class ShowSoftUpdateAvailablePopupCommand final : public IGameplayInterruptCommand {
 public:
  static constexpr int PRIORITY = -2147483647 - 1;

  int Priority() const override { return PRIORITY; }
  // World only.
  const std::vector<UIState>& TargetedUiStates() const override;
  // Raises OnFinished once the popup is closed.
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;
};

}  // namespace hollin
