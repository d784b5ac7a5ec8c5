#pragma once
// What the item info screen pays for discoveries: soft currency per newly discovered tier (a factor
// times tier + 1) and gems once a family's top tier is discovered. Families made only of run-time
// configs earn nothing.
//
//   {"gemRewardBaseValue": 25, "gemRewardOverrides": [{"family": "wood", "value": 40}],
//    "scRewardBaseFactor": 1, "scFactorOverrides": [{"family": "wood", "value": 2.5}]}

#include <string>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct FamilyRewardOverride {
  std::string family;
  float value = 0;

  PLATFORM_RECORD(FamilyRewardOverride, family, value)
};

class FamilyDiscoveryRewardsConfig : public platform::ScriptableObject {
 public:
  int gemRewardBaseValue = 25;
  std::vector<FamilyRewardOverride> gemRewardOverrides;
  float scRewardBaseFactor = 1;
  std::vector<FamilyRewardOverride> scFactorOverrides;

  // Not empty and not a family of the dynamic item configs.
  bool IsFamilyValid(const std::string& family) const;
  // 0 for an invalid family; else the family's factor times (tier + 1), halves rounded to even.
  int GetDiscoveryReward(const std::string& family, int tier) const;
  // 0 for an invalid family; else the family's override (halves to even), else gemRewardBaseValue.
  int GetCompletionReward(const std::string& family) const;

  PLATFORM_RECORD(FamilyDiscoveryRewardsConfig, gemRewardBaseValue, gemRewardOverrides, scRewardBaseFactor,
                  scFactorOverrides)
};

}  // namespace hollin
