#pragma once
// An objective that records something in the mission's saved entry when its phase begins (a timer's
// start).

namespace hollin {

class ISetupPhaseObjective {
 public:
  virtual ~ISetupPhaseObjective() = default;
  virtual void SetupForInitialMissionPhase(void* missionData) = 0;
};

}  // namespace hollin
