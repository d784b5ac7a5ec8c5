#pragma once
// Which container the reward collect screen shows its rewards in: the prefab of a RewardContainerView.
//
// JSON: {"rewardContainerTemplate": {"$prefab": "RewardContainerDefault"}}

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class RewardViewConfig final : public platform::ScriptableObject {
 public:
  static constexpr const char* DEFAULT = "DefaultRewardViewConfig";
  static constexpr const char* PIGGY_BANK = "PiggyBankRewardViewConfig";

  platform::PrefabReference rewardContainerTemplate;

  PLATFORM_RECORD(RewardViewConfig, rewardContainerTemplate)
};

}  // namespace hollin
