#pragma once
// A chain of mission configs in play order: it offers one mission at a time, the first one that is not
// completed. The authoring fields serve the chain tools (hollin-missions); the game reads none of them.

#include <string>
#include <vector>

#include "missions/configs/mission_config.h"
#include "missions/templates/missions_template_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MissionChain : public platform::ScriptableObject {
 public:
  std::vector<MissionConfig>& MissionConfigs() { return missionConfigs; }
  const std::vector<MissionConfig>& MissionConfigs() const { return missionConfigs; }

  MissionsTemplateConfig* missionsTemplateConfig = nullptr;
  int missionAmountToGenerate = 3;
  // -1: not chosen yet.
  int randomSeed = -1;
  std::string missionIdPrefix;
  std::vector<MissionConfig> missionConfigs;
  platform::json::Extras extras;

  PLATFORM_RECORD(MissionChain, missionsTemplateConfig, missionAmountToGenerate, randomSeed, missionIdPrefix,
                  missionConfigs, extras)
};

}  // namespace hollin
