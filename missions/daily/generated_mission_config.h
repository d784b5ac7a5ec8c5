#pragma once
// The mission config of one daily mission, made at run time from its saved record and never saved. It
// owns the item configs made for its required items, which its objective points to; each reward box
// config is shared by its reward.

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "missions/configs/mission_config.h"

namespace hollin {

class GeneratedMissionConfig final : public MissionConfig {
 public:
  const std::string& CitizenId() const { return citizenId; }
  const std::string& MissionDefinitionId() const { return missionDefinitionId; }

  std::string citizenId;
  std::string missionDefinitionId;
  std::vector<std::shared_ptr<MergeItemConfig>> runTimeItemConfigs;
};

}  // namespace hollin
