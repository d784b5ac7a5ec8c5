/*
 * Decides whether a family's rewards can be claimed, from the reward amounts, the discovered tiers
 * and the family's item configs.
 */
#include "merge_board/tiers/discovery_rewards_availability.h"

#include "merge_board/items/merge_item_service.h"
#include "merge_board/tiers/family_discovery_rewards_config.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item_extensions.h"

namespace hollin {

bool IsFamilyCompletionRewardAvailable(const std::string& family, MergeItemService& items,
                                       const MergeItemTierService& tiers,
                                       const FamilyDiscoveryRewardsConfig& rewards) {
  // A family the rewards do not cover has a reward of 0 and stops here too.
  if (rewards.GetCompletionReward(family) < 1 || tiers.IsCompletionRewardCollected(family)) return false;
  const MergeItemConfig* top = nullptr;
  for (const MergeItemConfigPtr& config : items.GetItemsOfFamily(family)) {
    // With equal tiers the later config wins, and its crossFamilyMergeId is the one followed.
    if (top == nullptr || config->Tier() >= top->Tier()) top = config.get();
  }
  // The top is null for a family without items, which therefore has no completion reward.
  if (top == nullptr || !tiers.IsDiscovered(family, top->Tier())) return false;
  if (top->crossFamilyMergeId.empty()) return true;
  const MergeItemConfigPtr chainEnd = items.FindMergeItemConfigForTemplate(top->crossFamilyMergeId);
  // An id that leads to no config gives nothing to discover, so it does not hold the reward back.
  return chainEnd == nullptr || tiers.IsDiscovered(*chainEnd);
}

bool IsDiscoveryRewardsAvailable(const MergeItem& item, MergeItemService& items,
                                 const MergeItemTierService& tiers,
                                 const FamilyDiscoveryRewardsConfig& rewards) {
  const std::string& family = item.Family();
  if (MergeItemExtensions::IsTransformer(&item) || !rewards.IsFamilyValid(family)) return false;
  // The amount is looked up for this item's tier, but availability is asked for the whole family.
  const bool discovery =
      rewards.GetDiscoveryReward(family, item.Tier()) >= 1 && tiers.IsAnyDiscoveryRewardAvailable(family);
  return discovery || IsFamilyCompletionRewardAvailable(family, items, tiers, rewards);
}

}  // namespace hollin
