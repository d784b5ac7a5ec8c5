#pragma once
// What the missions ask of the live activities: the popup of the running mission-based milestone
// activity, which the daily activity points feed. Installed with Hook<ILiveOpsActivitiesHook>::Set by
// the live-ops activity service once it exists; until then no such activity runs and nothing opens.

namespace hollin {

class ILiveOpsActivitiesHook {
 public:
  virtual ~ILiveOpsActivitiesHook() = default;
  // Runs the popup command of the first live activity whose rules are mission-based milestone rules
  // (no cancellation); nothing when there is none.
  virtual void ShowMissionBasedMilestoneActivityPopup() {}
};

}  // namespace hollin
