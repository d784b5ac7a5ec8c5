#pragma once
// Greets a merge that made the bank's key on the board: a popup of the bank's state (a gameplay
// interruption of priority 10 on the board screen) whose button leads to the bank's tab of the city
// popup. It finishes when the player leaves the popup, by its button or its close button.

#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

class ShowPiggyBankKeyPopupCommand final : public IGameplayInterruptCommand {
 public:
  static constexpr int PRIORITY = 10;
  static constexpr const char* TITLE_KEY = "piggybank_keypopup_title";
  static constexpr const char* READY_KEY = "piggybank_keypopup_info_ready";
  static constexpr const char* EMPTY_KEY = "piggybank_keypopup_info_empty";
  static constexpr const char* PLUS_REWARDS_KEY = "piggybank_keypopup_plus_rewards";
  static constexpr const char* BUTTON_KEY = "piggybank_keypopup_button";
  static constexpr int CONTAINER_TOP_OFFSET = -60;

  int Priority() const override { return PRIORITY; }
  const std::vector<UIState>& TargetedUiStates() const override { return states_; }
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

 private:
  std::vector<UIState> states_{UIState::Merge};
};

}  // namespace hollin
