#pragma once
// The bonus groups every merge is checked against, in order.
//
// JSON: {"bonusGroupConfigs": [{"groupId": "merge_bonus", ...}]} (see BonusGroupConfig)

#include <vector>

#include "merge_engine/configs/bonus/bonus_group_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class BonusConfiguration : public platform::ScriptableObject {
 public:
  std::vector<BonusGroupConfig> bonusGroupConfigs;

  // Live operations: a copy of each override replaces the group of the same id, or is appended.
  void OverrideConfig(const std::vector<BonusGroupConfig>& overrides);

  PLATFORM_RECORD(BonusConfiguration, bonusGroupConfigs)
};

}  // namespace hollin
