/*
 * Sorts rewards and item configs into kinds, by C++ type where this code knows the class and by
 * registered type name for the daily box.
 */
#include "missions/info/reward_kinds.h"

#include "merge_engine/configs/custom_item_property.h"
#include "merge_engine/configs/item_config.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "missions/model/i_reward.h"
#include "missions/rewards/item_reward.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

std::string RewardKinds::TypeName(const IReward& reward) {
  return std::string(platform::PolyRegistry<IReward>::Get().NameOf(reward));
}

const IItemConfig* RewardKinds::ItemConfigOf(const IReward& reward) {
  const auto* item = dynamic_cast<const ItemReward*>(&reward);
  return item != nullptr ? item->ItemConfig() : nullptr;
}

bool RewardKinds::IsRewardBox(const IItemConfig* config) {
  // A null config, such as ItemConfigOf gives for a reward that is not an item, counts as no box.
  return config != nullptr && config->HasCustomProperty<RewardCustomProperty>();
}

bool RewardKinds::IsDailyRewardBox(const IItemConfig* config) {
  if (config == nullptr) return false;
  const auto& names = platform::PolyRegistry<ICustomItemProperty>::Get();
  for (const auto& property : config->CustomProperties()) {
    // Compares the property's registered name, so no header of that class is needed, and the first
    // match ends the search.
    if (property != nullptr && names.NameOf(*property) == DAILY_REWARD_BOX) return true;
  }
  return false;
}

}  // namespace hollin
