/*
 * Merges overrides into the groups by id, replacing in place so that existing groups keep their
 * order.
 */
#include "merge_engine/configs/bonus/bonus_configuration.h"

#include <algorithm>

namespace hollin {
void BonusConfiguration::OverrideConfig(const std::vector<BonusGroupConfig>& overrides) {
  for (const auto& group : overrides) {
    // The search includes groups appended earlier in this loop, so the later of two equal ids
    // wins.
    auto same =
        std::find_if(bonusGroupConfigs.begin(), bonusGroupConfigs.end(),
                     [&](const BonusGroupConfig& existing) { return existing.groupId == group.groupId; });
    if (same != bonusGroupConfigs.end()) {
      *same = group;
    } else {
      bonusGroupConfigs.push_back(group);
    }
  }
}

}  // namespace hollin
