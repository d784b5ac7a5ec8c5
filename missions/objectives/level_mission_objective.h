/*
 * One number serves as the requirement, the progress total and the graph label, so the three
 * cannot disagree.
 */
#pragma once
// The player must reach a level: progress is (player level, levelToReach), not clamped.

#include <string>

#include "missions/model/i_mission_objective.h"
#include "platform/engine/json_record.h"

namespace hollin {

class LevelMissionObjective : public IMissionObjective, public IMissionGraphDrawer {
 public:
  static constexpr const char* GRAPH_ICON_PATH = "Assets/Game/Art/Sprites/MergeItems/xp_05.png";

  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const override;
  MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const override;

  std::string GetGraphIconPath() const override { return GRAPH_ICON_PATH; }
  int GetValueLabel() const override { return levelToReach; }

  // MissionManager sorts the available level missions by this value and creates just the lowest.
  // An objective that is given no value asks for level 1.
  int levelToReach = 1;

  PLATFORM_RECORD(LevelMissionObjective, levelToReach)
};

}  // namespace hollin
