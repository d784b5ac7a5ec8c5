#pragma once
// A story mission in the mission graph. It is available once every requirement behind its
// "dependencies" is met, and it holds back what it unlocks until the story has been completed.
//
// In a graph file: {"$type": "StoryNode", "id": ..., "storyConfig": {...}, "ports": {...}}.

#include "missions/graph/mission_nodes.h"
#include "missions/story/story_mission_config.h"
#include "platform/engine/json_record.h"

namespace hollin {

class StoryNode final : public AMissionNode {
 public:
  bool IsMeetingRequirement(const IMissionsDataProvider& provider) const override;
  // The story config alone.
  MissionConfigList MissionConfigs() const override { return {&storyConfig}; }

  StoryMissionConfig storyConfig;

  PLATFORM_RECORD(StoryNode, id, storyConfig, ports)
};

}  // namespace hollin
