#pragma once
// Whether a family still has discovery rewards to pay: the glow on the board's item-info button, and
// the item info screen's claim of the completion reward, which must agree with it.

#include <string>

#include "merge_engine/items/merge_item.h"

namespace hollin {

class FamilyDiscoveryRewardsConfig;
class MergeItemService;
class MergeItemTierService;

// The completion reward is due and claimable: it is worth something and not yet collected, the
// family's top tier is discovered, and so is the other family's item its chain ends with (the top
// tier's crossFamilyMergeId), when there is one. Both discoveries count: an item of the chain's end can
// lie on the board long before the family's own top tier.
bool IsFamilyCompletionRewardAvailable(const std::string& family, MergeItemService& items,
                                       const MergeItemTierService& tiers,
                                       const FamilyDiscoveryRewardsConfig& rewards);

// The item's family pays a discovery reward now, or its completion reward; never for a transformer or
// a family the rewards do not cover.
bool IsDiscoveryRewardsAvailable(const MergeItem& item, MergeItemService& items,
                                 const MergeItemTierService& tiers,
                                 const FamilyDiscoveryRewardsConfig& rewards);

}  // namespace hollin
