/*
 * Pays the current level's rewards as one batch: it filters the configured list down to payable
 * rewards, marks their source and hands them to the reward service. The highest rewarded level
 * held by the XP service is the guard, compared first and raised before the list is read.
 */
#include "ui/level_popup/provide_level_up_rewards_command.h"

#include <memory>
#include <string>

#include "economy/rewards/reward_context.h"
#include "economy/rewards/reward_service.h"
#include "frame/log/log.h"
#include "missions/model/i_reward.h"
#include "ui/level_popup/level_up_reward_configuration.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

ProvideLevelUpRewardsCommand::ProvideLevelUpRewardsCommand(const LevelUpRewardConfiguration* configuration)
    : configuration_(configuration) {}

void ProvideLevelUpRewardsCommand::Execute() {
  PlayerXpService* xp = PlayerXpService::TryGet();
  if (xp == nullptr || configuration_ == nullptr) return;
  const int level = xp->Level();
  // With level 6 and highest rewarded level 5 the command goes on; a second run sees 6 and 6 and
  // stops here.
  if (level <= xp->HighestRewardedLevel()) return;
  // Recorded before the rewards are gathered, so a level whose list turns out empty also counts as
  // paid.
  xp->SetHighestRewardedLevel(level);

  RewardList rewards;
  for (const std::shared_ptr<IReward>& reward : configuration_->GetRewardConfigsForLevel(level)) {
    if (reward == nullptr) continue;
    if (reward->Amount() <= 0) {
      // Nothing to book; the currency service refuses an amount of 0.
      if (reward->Amount() < 0)
        Log::Error(
            "LevelUpRewardConfiguration: a reward of {0} for shown level {1} has a negative amount; it "
            "counts as 0.",
            reward->Id(), level + 1);
      continue;
    }
    if (auto* source = dynamic_cast<IRewardSourceProvider*>(reward.get()))
      source->SetRewardSource(REWARD_SOURCE);
    rewards.push_back(reward);
  }
  if (rewards.empty()) return;
  if (RewardService* service = RewardService::TryGet()) service->ApplyRewards(rewards, RewardContext::None);
}

}  // namespace hollin
