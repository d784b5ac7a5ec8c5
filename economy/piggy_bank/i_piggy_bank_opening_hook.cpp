/*
 * Implements the default opening screens: one method opens the transition scene, the other runs a
 * grant command to its end.
 */
#include "economy/piggy_bank/i_piggy_bank_opening_hook.h"

#include "economy/piggy_bank/grant_piggy_bank_rewards_command.h"
#include "economy/rewards/reward_transition_scene_controller.h"

namespace hollin {

void IPiggyBankOpeningHook::ShowOpeningTransition() {
  RewardTransitionSceneController::Open();
}

platform::async::Task<> IPiggyBankOpeningHook::GrantRewards(const std::vector<std::string>& items, int gems) {
  // Lives in this coroutine's frame, so it outlasts its suspended Execute.
  GrantPiggyBankRewardsCommand command(items, gems);
  platform::async::Task<> grant = command.Execute({});
  co_await grant;
}

}  // namespace hollin
