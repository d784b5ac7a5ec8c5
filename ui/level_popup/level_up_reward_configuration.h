#pragma once
// The rewards of each level-up and the colours of the player level popup. Levels in content are shown
// levels (internal level + 1): odd and even shown levels have a list each, and an override for a shown
// level replaces that list when its list is set.

#include <memory>
#include <optional>
#include <vector>

#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

using RewardList = std::vector<std::shared_ptr<IReward>>;

struct ItemBonusPair {
  int level = 0;
  // None: not set, the odd or even list applies.
  std::optional<RewardList> rewardItemConfigs;
  PLATFORM_RECORD(ItemBonusPair, level, rewardItemConfigs)
};

class LevelUpRewardConfiguration : public platform::ScriptableObject {
 public:
  RewardList oddLevelRewards;
  RewardList evenLevelRewards;
  std::vector<ItemBonusPair> overrideLevelRewards;
  platform::Color coreColorA{1, 0.78f, 0.25f, 1};
  platform::Color coreColorB{0.42f, 0.33f, 0.24f, 1};
  platform::Color xpProgressBarColor{0.55f, 0.36f, 0.85f, 1};
  platform::Color xpProgressBarFullColor{0.35f, 0.72f, 0.36f, 1};
  PLATFORM_RECORD(LevelUpRewardConfiguration, oddLevelRewards, evenLevelRewards, overrideLevelRewards,
                  coreColorA, coreColorB, xpProgressBarColor, xpProgressBarFullColor)

  // The rewards of internal level `level` (shown level + 1).
  const RewardList& GetRewardConfigsForLevel(int level) const;
};

}  // namespace hollin
