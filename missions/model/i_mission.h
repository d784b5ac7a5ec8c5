#pragma once
// A live mission: the regular graph mission, the story mission and the daily mission implement it.

#include <string>
#include <vector>

#include "missions/model/i_mission_config.h"
#include "missions/model/i_mission_objective.h"
#include "missions/model/mission_phase.h"

namespace hollin {

class IMission {
 public:
  virtual ~IMission() = default;

  virtual MissionPhase GetMissionPhase() const = 0;
  virtual void SetMissionPhase(MissionPhase phase) = 0;
  virtual MissionPhaseState GetMissionPhaseState() const = 0;
  virtual void SetMissionPhaseState(MissionPhaseState state) = 0;
  virtual const IMissionConfig& MissionConfig() const = 0;
  virtual const std::string& Id() const = 0;
  // Whether the mission shows as a card.
  virtual bool ShowMissionWidget() const = 0;
  // Not a landmark or event side mission.
  virtual bool MainProgressionMission() const = 0;
  virtual bool IsBookmarkedMission() const = 0;
  // (done, total) of the current phase.
  virtual MissionProgress Progress() const = 0;
  // The last objective phase is the current one and it is Completable.
  virtual bool IsCompletable() const = 0;
  // Recomputes Progress and the phase state from the active objectives.
  virtual void UpdateMissionProgress() = 0;
  // The objectives whose phase is the current one.
  virtual std::vector<IMissionObjective*> GetActiveObjectives() const = 0;
  template <class T>
  std::vector<T*> GetActiveObjectives() const {
    std::vector<T*> typed;
    for (IMissionObjective* objective : GetActiveObjectives()) {
      if (auto* match = dynamic_cast<T*>(objective)) typed.push_back(match);
    }
    return typed;
  }
  virtual MissionPhase GetNextMissionPhase() const = 0;
};

}  // namespace hollin
