#pragma once
// What the daily mission generator and manager read of their configs. They see the configs only through
// these interfaces, so gameplay modifiers may change the assets at run time and reset them to what they
// loaded.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

class ICustomMissionProperties;
class IReward;
struct GeneratedMissionData;

// A family that may hold the reward box; its box energy is divided by `multiplier`, and an open
// objective of it without a board generator is priced with a small fixed weight.
struct FamilyModifierInfo {
  std::string family;
  float multiplier = 1;
  PLATFORM_RECORD(FamilyModifierInfo, family, multiplier)
};

class IMissionDefinitionConfig;

// Hands a definition's missions a bonus reward made at run time.
class IMissionBonusRewardProvider {
 public:
  virtual ~IMissionBonusRewardProvider() = default;
  virtual std::shared_ptr<IReward> GetBonusReward(const IMissionDefinitionConfig& definition,
                                                  const GeneratedMissionData& mission) = 0;
};

class IMissionDefinitionConfig {
 public:
  using CustomProperties = std::vector<std::shared_ptr<ICustomMissionProperties>>;

  virtual ~IMissionDefinitionConfig() = default;
  virtual const std::string& Id() const = 0;
  virtual int TotalEnergyCost() const = 0;
  virtual float RefundEnergyPercent() const = 0;
  virtual int TokenRewardAmount() const = 0;
  virtual const std::shared_ptr<IReward>& BonusReward() const = 0;
  virtual float DailyMissionActivityPointsPerEnergy() const = 0;
  virtual const std::shared_ptr<IMissionBonusRewardProvider>& CustomBonusRewardProvider() const = 0;
  // Null until the first property is added.
  virtual const CustomProperties* DynamicCustomProperties() const = 0;
  virtual void SetCustomBonusRewardProvider(std::shared_ptr<IMissionBonusRewardProvider> provider) = 0;
  virtual void AddDynamicCustomProperty(std::shared_ptr<ICustomMissionProperties> property) = 0;
  // Drops the provider and the dynamic properties.
  virtual void ResetOverrides() = 0;
};

class IMissionDefinitionEntry {
 public:
  virtual ~IMissionDefinitionEntry() = default;
  // Null when the content left it empty.
  virtual IMissionDefinitionConfig* Config() const = 0;
  virtual float Weight() const = 0;
};

class IMissionDefinitionTableConfig {
 public:
  virtual ~IMissionDefinitionTableConfig() = default;
  virtual std::vector<const IMissionDefinitionEntry*> MissionDefinitionEntries() const = 0;
};

class IMissionDefinitionTableOverrideConfig {
 public:
  virtual ~IMissionDefinitionTableOverrideConfig() = default;
  virtual const IMissionDefinitionTableConfig* OverrideTableConfig() const = 0;
  // The condition group's result now; false without a group.
  virtual bool Matches() const = 0;
};

class IMissionGeneratorConfig {
 public:
  virtual ~IMissionGeneratorConfig() = default;
  virtual const std::vector<std::string>& FamilyBlockList() const = 0;
  virtual int MaxConcurrentDailyMissions() const = 0;
  virtual const std::string& ReRollCurrencyId() const = 0;
  virtual int ReRollMissionPrice() const = 0;
  virtual int ReRollMissionPriceIncrease() const = 0;
  virtual int ReRollMissionPriceCap() const = 0;
  virtual int FreeReRollsPerCycle() const = 0;
  virtual int MissionFamMaxTotalEnergy() const = 0;
  virtual int TokenEnergyValue() const = 0;
  virtual int ExcludeTokenRewardThreshold() const = 0;
  virtual bool AllowAutoGeneratorFamilies() const = 0;
  virtual bool AllowPassiveGeneratedItems() const = 0;
  virtual bool AllowGeneratorsAndParts() const = 0;
  virtual int MaxRequirementAmount() const = 0;
  virtual int MaxTotalItemCount() const = 0;
  // Null when the content names none.
  virtual const IMissionDefinitionTableConfig* DefaultMissionDefinitionTableConfig() const = 0;
  virtual bool ConditionalDefinitionOverrides() const = 0;
  virtual std::vector<const IMissionDefinitionTableOverrideConfig*> OverrideDefinitionTables() const = 0;
  virtual int MinRewardItemTier() const = 0;
  virtual int MaxRewardItemTier() const = 0;
  virtual const std::vector<FamilyModifierInfo>& RewardFamilyModifiers() const = 0;
};

}  // namespace hollin
