/*
 * Computes reward amounts, taking a family's override where there is one and the base value
 * otherwise, and 0 for an invalid family.
 */
#include "merge_board/tiers/family_discovery_rewards_config.h"

#include "frame/utils/math_extra.h"
#include "merge_board/dynamic/dynamic_item_service.h"

namespace hollin {

namespace {

const FamilyRewardOverride* FindOverride(const std::vector<FamilyRewardOverride>& overrides,
                                         const std::string& family) {
  for (const auto& entry : overrides) {
    // The first entry for a family wins; later duplicates are ignored.
    if (entry.family == family) return &entry;
  }
  return nullptr;
}

}  // namespace

bool FamilyDiscoveryRewardsConfig::IsFamilyValid(const std::string& family) const {
  if (family.empty()) return false;
  const DynamicItemService* dynamicItems = DynamicItemService::TryGet();
  // Without the dynamic item service every non-empty family name is valid.
  return dynamicItems == nullptr || !dynamicItems->IsFamilyAvailable(family);
}

int FamilyDiscoveryRewardsConfig::GetDiscoveryReward(const std::string& family, int tier) const {
  if (!IsFamilyValid(family)) return 0;
  const FamilyRewardOverride* entry = FindOverride(scFactorOverrides, family);
  const double factor = entry != nullptr ? entry->value : scRewardBaseFactor;
  // The + 1 keeps tier 0 from being multiplied by zero. Halves go to the even number: a factor of
  // 0.5 gives 0 at tier 0 (0.5), 1 at tier 1 and 2 at tier 2 (1.5).
  return MathExtra::RoundHalfToEvenInt(factor * (tier + 1));
}

int FamilyDiscoveryRewardsConfig::GetCompletionReward(const std::string& family) const {
  if (!IsFamilyValid(family)) return 0;
  const FamilyRewardOverride* entry = FindOverride(gemRewardOverrides, family);
  return entry != nullptr ? MathExtra::RoundHalfToEvenInt(entry->value) : gemRewardBaseValue;
}

}  // namespace hollin
