#pragma once
// Marks an item config as a daily mission's reward box.

#include "merge_engine/configs/properties/reward_custom_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class DailyMissionRewardBoxCustomProperty : public RewardCustomProperty {
 public:
  PLATFORM_RECORD(DailyMissionRewardBoxCustomProperty)
};

}  // namespace hollin
