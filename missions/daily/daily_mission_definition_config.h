#pragma once
// One kind of daily mission: its energy budget, the share paid back as box and tokens, the tokens and a
// fixed bonus reward. The bonus provider and the dynamic properties are added at run time by gameplay
// modifiers and never saved; ResetOverrides and Dispose drop them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/configs/i_disposable_config.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class DailyMissionDefinitionConfig : public platform::ScriptableObject,
                                     public IMissionDefinitionConfig,
                                     public IDisposableConfig {
 public:
  std::string id;
  int totalEnergyCost = 64;
  float refundEnergyPercent = 0.75f;
  int tokenRewardAmount = 1;
  std::shared_ptr<IReward> bonusReward;
  float dailyMissionActivityPointsPerEnergy = 0.17f;
  PLATFORM_RECORD(DailyMissionDefinitionConfig, id, totalEnergyCost, refundEnergyPercent, tokenRewardAmount,
                  bonusReward, dailyMissionActivityPointsPerEnergy)

  const std::string& Id() const override { return id; }
  int TotalEnergyCost() const override { return totalEnergyCost; }
  float RefundEnergyPercent() const override { return refundEnergyPercent; }
  int TokenRewardAmount() const override { return tokenRewardAmount; }
  const std::shared_ptr<IReward>& BonusReward() const override { return bonusReward; }
  float DailyMissionActivityPointsPerEnergy() const override { return dailyMissionActivityPointsPerEnergy; }
  const std::shared_ptr<IMissionBonusRewardProvider>& CustomBonusRewardProvider() const override {
    return customBonusRewardProvider_;
  }
  const CustomProperties* DynamicCustomProperties() const override {
    return dynamicCustomProperties_ ? &*dynamicCustomProperties_ : nullptr;
  }
  void SetCustomBonusRewardProvider(std::shared_ptr<IMissionBonusRewardProvider> provider) override;
  void AddDynamicCustomProperty(std::shared_ptr<ICustomMissionProperties> property) override;
  void ResetOverrides() override;
  void Dispose() override;

 private:
  std::shared_ptr<IMissionBonusRewardProvider> customBonusRewardProvider_;
  std::optional<CustomProperties> dynamicCustomProperties_;
};

}  // namespace hollin
