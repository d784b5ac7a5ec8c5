// Which reward list a level pays: the first set override of its shown level, else the odd or even list.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "missions/rewards/currency_reward.h"
#include "ui/level_popup/level_up_reward_configuration.h"

namespace hollin {
namespace {

std::shared_ptr<IReward> Coins(int amount) {
  auto reward = std::make_shared<CurrencyReward>();
  reward->currencyId = "SoftCurrency";
  reward->amount = amount;
  return reward;
}

TEST(LevelUpRewards, AnOverrideWithASetListReplacesTheOddOrEvenList) {
  LevelUpRewardConfiguration config;
  config.oddLevelRewards = {Coins(1)};
  config.evenLevelRewards = {Coins(2)};
  config.overrideLevelRewards = {{4, RewardList{Coins(4)}},
                                 {4, RewardList{Coins(40)}},  // not the first for level 4
                                 {6, std::nullopt},           // not set: the even list
                                 {7, RewardList{}}};          // set and empty: nothing
  struct Case {
    int internalLevel;
    int expected;  // the amount of the one reward, 0 for none
  };
  const std::vector<Case> cases = {{0, 1}, {1, 2}, {2, 1}, {3, 4}, {4, 1}, {5, 2}, {6, 0}, {7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("internal level " + std::to_string(c.internalLevel));
    const RewardList& list = config.GetRewardConfigsForLevel(c.internalLevel);
    EXPECT_EQ(list.empty() ? 0 : static_cast<int>(list.front()->Amount()), c.expected);
  }
}

}  // namespace
}  // namespace hollin
