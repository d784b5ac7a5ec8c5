#pragma once
// Once per start, right after loading: a player whose last save lies longer ago than the remote cooldown
// ("welcome_back_gift_cooldown_minutes", 30240 minutes when it is no integer) gets the welcome-back gift
// as an inbox popup. The popup is scheduled as a gameplay interruption and not awaited; when it finishes,
// "welcomebackreward" goes to analytics with the amounts. A new player (no save time) gets nothing.
//
// The device clock stands in for the time until the server time is known, so a clock set forward earns
// the gift; gating on reliable time would lose the gift of a player who comes back offline, since the
// next save moves the mark.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class IGameplayInterruptCommand;
class WelcomeBackGiftConfig;

// Where the check reads from. Empty members are read from the registry's services at Execute.
struct WelcomeBackInputs {
  // Unix seconds of the last save as loaded; 0 for a new player.
  std::function<int64_t()> utcMarkOnLoading;
  // Unix seconds now, from the time provider.
  std::function<int64_t()> now;
  std::function<int32_t(std::string_view key, int32_t fallback)> remoteInt;
  std::function<const WelcomeBackGiftConfig*()> config;
  std::function<std::string(std::string_view key)> localize;
};

class TryShowWelcomeBackCommand final : public ASyncCommand {
 public:
  static constexpr const char* COOLDOWN_KEY = "welcome_back_gift_cooldown_minutes";
  static constexpr int32_t DEFAULT_COOLDOWN_MINUTES = 30240;
  static constexpr const char* TITLE_KEY = "welcome_back_reward_view_title";
  static constexpr const char* DESCRIPTION_KEY = "welcome_back_popup_gift_description";
  static constexpr const char* ACTION_TAG = "welcomebackreward";
  static constexpr const char* TRACKING_EVENT = "welcomebackreward";

  explicit TryShowWelcomeBackCommand(WelcomeBackInputs inputs = {});
  void Execute() override;

  int HcAmount() const { return hcAmount_; }
  int ScAmount() const { return scAmount_; }

 private:
  void OpenGiftPopup(const WelcomeBackGiftConfig& config);

  WelcomeBackInputs inputs_;
  int hcAmount_ = 0;
  int scAmount_ = 0;
};

}  // namespace hollin
