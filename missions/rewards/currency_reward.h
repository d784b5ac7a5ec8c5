#pragma once
// An amount of one currency (experience is the "Xp" currency). Its icon is the currency's reward
// sprite from the currency info provider; none while no provider is installed. RewardSource is set by
// the granting code and never saved.

#include <string>

#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"

namespace hollin {

class CurrencyReward : public IReward, public IRewardSourceProvider {
 public:
  double Amount() const override { return amount; }
  // Whole units: the fraction is dropped.
  void SetAmount(double value) override { amount = static_cast<int>(value); }
  platform::SpriteReference Sprite() const override;
  std::string Label() const override { return currencyId; }
  std::string Id() const override { return currencyId; }

  const std::string& RewardSource() const override { return rewardSource_; }
  void SetRewardSource(std::string source) override { rewardSource_ = std::move(source); }

  const std::string& CurrencyId() const { return currencyId; }
  void SetCurrencyId(std::string id) { currencyId = std::move(id); }

  // Authoring validator: true when the amount is above 0.
  static bool ValidateAmount(int value) { return value > 0; }

  std::string currencyId;
  int amount = 0;

  PLATFORM_RECORD(CurrencyReward, currencyId, amount)

 private:
  std::string rewardSource_;
};

}  // namespace hollin
