#pragma once
// What the missions and the conditions ask of the live activities: the popup of the running
// mission-based milestone activity, which the daily activity points feed, and for the activity of a
// config id whose rules are milestone rules, the `shouldActivateGameplayModifiers` flag of its saved
// milestone data; and the live activities themselves. Installed with Hook<ILiveOpsActivitiesHook>::Set
// by the live-ops activity service once it exists; until then no such activity runs and nothing opens.

#include <optional>
#include <string>
#include <vector>

#include "liveops/live_ops_activity.h"

namespace hollin {

class ILiveOpsActivitiesHook {
 public:
  virtual ~ILiveOpsActivitiesHook() = default;
  // Runs the popup command of the first live activity whose rules are mission-based milestone rules
  // (no cancellation); nothing when there is none.
  virtual void ShowMissionBasedMilestoneActivityPopup() {}
  // None without such an activity, without milestone rules or without saved data.
  virtual std::optional<bool> MilestoneShouldActivateGameplayModifiers(
      const std::string& /*configId*/) const {
    return std::nullopt;
  }
  // The activities whose schedule matches now, as a new list; each entry's config and rules stay
  // valid until the next frame.
  virtual std::vector<LiveOpsActivityData> GetLiveActivities() const { return {}; }
};

}  // namespace hollin
