/*
 * Holds the rules as plain public fields with defaults and exposes them read-only through
 * IMissionGeneratorConfig. The manager reads the limits and prices through that interface at each
 * use, so a changed field counts from the next call. The generator factory, in contrast, filters
 * the item configs by the family block list once, when it creates the generator.
 */
#pragma once
// The daily missions' global rules: how many at once, re-roll prices, which families are never asked
// for, item limits, the token rule, reward tiers, and the definition tables with their conditional
// overrides. Gameplay modifiers may change it at run time (ResetOverrides then clears what they added
// to the definitions).

#include <string>
#include <vector>

#include "frame/configs/i_disposable_config.h"
#include "frame/configs/i_dynamically_overridable_config.h"
#include "frame/configs/i_resettable_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/i_mission_generator_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// The tier range of reward box items, both ends included.
struct RewardItemTierRange {
  // x is read as the lowest tier and y as the highest, so the defaults admit tiers 0, 1 and 2.
  int x = 0;
  int y = 2;
  PLATFORM_RECORD(RewardItemTierRange, x, y)
};

class DailyMissionGeneratorConfig : public platform::ScriptableObject,
                                    public IMissionGeneratorConfig,
                                    public IDynamicallyOverridableConfig,
                                    public IResettableConfig,
                                    public IDisposableConfig {
 public:
  // Compared with an item config's family as a whole, exact string; an empty list blocks nothing.
  std::vector<std::string> familyBlockList;
  // Limits only the topping up. Lowering it below the number of saved missions removes none of
  // them; no new one is made until the count has dropped below it.
  int maxConcurrentDailyMissions = 1;
  std::string reRollCurrencyId;
  // Price of the first paid re-roll of a day. Each further one adds reRollMissionPriceIncrease
  // until reRollMissionPriceCap is reached: with these defaults 5, 10, 15, 20, 25, 30, and 30 from
  // then on.
  int reRollMissionPrice = 5;
  int reRollMissionPriceIncrease = 5;
  int reRollMissionPriceCap = 30;
  // Free re-rolls are not part of the price steps: with 1 here, the second re-roll of the day is
  // the first paid one and costs the base price.
  int freeReRollsPerDay = 1;
  int tokenEnergyValue = 31;
  int excludeTokenRewardThreshold = 30;
  int missionFamMaxTotalEnergy = 250;
  bool allowAutoGeneratorFamilies = false;
  bool allowPassiveGeneratedItems = false;
  bool allowGeneratorsAndParts = false;
  int maxRequirementAmount = 2;
  int maxTotalItemCount = 6;
  // May be null; listing the definitions and disposing both skip it then.
  DailyMissionDefinitionTableConfig* defaultMissionDefinitionTableConfig = nullptr;
  // Only reported through the getter. OverrideDefinitionTables and GetAllMissionConfigDefinitions
  // return the same result whether it is set or not.
  bool conditionalDefinitionOverrides = false;
  // Held by value, while each element only points to its table. Changing this vector invalidates
  // the pointers handed out by OverrideDefinitionTables.
  std::vector<DailyMissionDefinitionTableOverrideConfig> overrideDefinitionTables;
  RewardItemTierRange minMaxRewardItemTier;
  std::vector<FamilyModifierInfo> rewardFamilyModifiers;
  PLATFORM_RECORD(DailyMissionGeneratorConfig, familyBlockList, maxConcurrentDailyMissions, reRollCurrencyId,
                  reRollMissionPrice, reRollMissionPriceIncrease, reRollMissionPriceCap, freeReRollsPerDay,
                  tokenEnergyValue, excludeTokenRewardThreshold, missionFamMaxTotalEnergy,
                  allowAutoGeneratorFamilies, allowPassiveGeneratedItems, allowGeneratorsAndParts,
                  maxRequirementAmount, maxTotalItemCount, defaultMissionDefinitionTableConfig,
                  conditionalDefinitionOverrides, overrideDefinitionTables, minMaxRewardItemTier,
                  rewardFamilyModifiers)

  const std::vector<std::string>& FamilyBlockList() const override { return familyBlockList; }
  int MaxConcurrentDailyMissions() const override { return maxConcurrentDailyMissions; }
  const std::string& ReRollCurrencyId() const override { return reRollCurrencyId; }
  int ReRollMissionPrice() const override { return reRollMissionPrice; }
  int ReRollMissionPriceIncrease() const override { return reRollMissionPriceIncrease; }
  int ReRollMissionPriceCap() const override { return reRollMissionPriceCap; }
  // The interface speaks of a cycle; for daily missions that is the local calendar day, as the
  // manager counts re-rolls by date.
  int FreeReRollsPerCycle() const override { return freeReRollsPerDay; }
  int MissionFamMaxTotalEnergy() const override { return missionFamMaxTotalEnergy; }
  int TokenEnergyValue() const override { return tokenEnergyValue; }
  int ExcludeTokenRewardThreshold() const override { return excludeTokenRewardThreshold; }
  bool AllowAutoGeneratorFamilies() const override { return allowAutoGeneratorFamilies; }
  bool AllowPassiveGeneratedItems() const override { return allowPassiveGeneratedItems; }
  bool AllowGeneratorsAndParts() const override { return allowGeneratorsAndParts; }
  int MaxRequirementAmount() const override { return maxRequirementAmount; }
  int MaxTotalItemCount() const override { return maxTotalItemCount; }
  const IMissionDefinitionTableConfig* DefaultMissionDefinitionTableConfig() const override {
    return defaultMissionDefinitionTableConfig;
  }
  bool ConditionalDefinitionOverrides() const override { return conditionalDefinitionOverrides; }
  std::vector<const IMissionDefinitionTableOverrideConfig*> OverrideDefinitionTables() const override;
  int MinRewardItemTier() const override { return minMaxRewardItemTier.x; }
  int MaxRewardItemTier() const override { return minMaxRewardItemTier.y; }
  const std::vector<FamilyModifierInfo>& RewardFamilyModifiers() const override {
    return rewardFamilyModifiers;
  }

  // Every definition of the override tables (in list order), then the default table's, each once.
  std::vector<DailyMissionDefinitionConfig*> GetAllMissionConfigDefinitions() const;
  void ResetOverrides() override;
  // The default table first, then every override.
  void Dispose() override;
};

}  // namespace hollin
