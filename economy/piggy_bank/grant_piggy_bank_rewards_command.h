#pragma once
// Hands the opened bank to the reward collect screen: one item object per template id (in the given
// order, one each, into "main"), then the gems tagged "piggybankreward" when above 0, under the bank's
// container and title. Ends when the last reward was collected (before the screen hides) or when the
// token is cancelled. Without the screen (tools, a broken scene) the rewards go to the main board's
// queue and the balance directly, so the player gets what the bank held.

#include <string>
#include <vector>

#include "economy/rewards/reward_object_queue.h"
#include "frame/commands/a_async_command.h"

namespace hollin {

class GrantPiggyBankRewardsCommand final : public AAsyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "reward_collect_screen_piggy_title";

  GrantPiggyBankRewardsCommand(std::vector<std::string> templateIds, int gems)
      : templateIds_(std::move(templateIds)), gems_(gems) {}

  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  // The queue the screen gets; an id without an item config is logged and left out.
  RewardObjectQueue BuildQueue() const;

 private:
  void GrantWithoutScreen() const;

  std::vector<std::string> templateIds_;
  int gems_;
};

}  // namespace hollin
