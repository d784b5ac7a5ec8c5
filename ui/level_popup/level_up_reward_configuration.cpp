/*
 * Picks a level's rewards: the first matching override with a set list wins, even an empty one,
 * otherwise parity decides; internal 4 is shown 5, odd.
 */
#include "ui/level_popup/level_up_reward_configuration.h"

#include "missions/model/i_reward.h"
#include "platform/engine/json.h"

namespace hollin {

const RewardList& LevelUpRewardConfiguration::GetRewardConfigsForLevel(int level) const {
  const int shown = level + 1;
  for (const ItemBonusPair& pair : overrideLevelRewards) {
    if (pair.level == shown && pair.rewardItemConfigs.has_value()) return *pair.rewardItemConfigs;
  }
  return shown % 2 != 0 ? oddLevelRewards : evenLevelRewards;
}

}  // namespace hollin
