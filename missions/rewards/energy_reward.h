#pragma once
// An amount of energy, paid through the energy service (energy is no currency of the currency
// service). Its icon is the interface config's energy sprite; none without the config service.

#include <string>

#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"

namespace hollin {

class EnergyReward : public IReward {
 public:
  static constexpr const char* ID = "Energy";

  double Amount() const override { return amount; }
  // Whole units: the fraction is dropped.
  void SetAmount(double value) override { amount = static_cast<int>(value); }
  platform::SpriteReference Sprite() const override;
  std::string Label() const override { return ID; }
  std::string Id() const override { return ID; }

  int amount = 0;

  PLATFORM_RECORD(EnergyReward, amount)
};

}  // namespace hollin
