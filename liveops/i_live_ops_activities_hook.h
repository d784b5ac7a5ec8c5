#pragma once
// What the missions and the conditions ask of the live activities: the popup of the running
// mission-based milestone activity, which the daily activity points feed, and for the activity of a
// config id whose rules are milestone rules, the `shouldActivateGameplayModifiers` flag of its saved
// milestone data. Installed with Hook<ILiveOpsActivitiesHook>::Set by the live-ops activity service
// once it exists; until then no such activity runs and nothing opens.

#include <optional>
#include <string>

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
};

}  // namespace hollin
