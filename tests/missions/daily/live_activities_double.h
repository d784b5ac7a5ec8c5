#pragma once
// The live-ops activity service's part for the daily activity points: a list of running activities,
// some with mission-based milestone rules that record the points they are given.

#include <deque>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "liveops/i_live_ops_activities_hook.h"

namespace hollin::testing {

struct PointsRulesDouble final : MissionBasedMilestoneActivityRules {
  void AddCollectedCurrency(int amount) override { collected.push_back(amount); }
  std::vector<int> collected;
};

struct OtherRulesDouble final : ILiveOpsActivityRules {};

class LiveActivitiesDouble final : public ILiveOpsActivitiesHook {
 public:
  LiveActivitiesDouble() { Hook<ILiveOpsActivitiesHook>::Set(this); }
  ~LiveActivitiesDouble() override { Hook<ILiveOpsActivitiesHook>::ResetIf(this); }
  LiveActivitiesDouble(const LiveActivitiesDouble&) = delete;
  LiveActivitiesDouble& operator=(const LiveActivitiesDouble&) = delete;

  void Add(std::string id, ILiveOpsActivityRules* rules) {
    configs_.push_back(LiveOpsActivityConfig{std::move(id), rules});
  }
  std::vector<LiveOpsActivityData> GetLiveActivities() const override {
    std::vector<LiveOpsActivityData> live;
    for (const LiveOpsActivityConfig& config : configs_) live.push_back(LiveOpsActivityData{&config});
    return live;
  }

 private:
  std::deque<LiveOpsActivityConfig> configs_;
};

}  // namespace hollin::testing
