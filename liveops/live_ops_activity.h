#pragma once
// The live-ops activities as the game's other folders read them: a running activity's data, its config
// and its rules object. Callers tell rules kinds apart by their class; the rules of an activity driven
// by mission points are MissionBasedMilestoneActivityRules. The live-ops activity service owns these
// objects and hands them out through Hook<ILiveOpsActivitiesHook>::GetLiveActivities.

#include <string>

namespace hollin {

class ILiveOpsActivityRules {
 public:
  virtual ~ILiveOpsActivityRules() = default;
};

// An activity whose milestones are reached with points the player earns from missions.
class MissionBasedMilestoneActivityRules : public ILiveOpsActivityRules {
 public:
  // Adds to the collected points, flies them to the activity's counter when the amount is at least 1
  // (else only refreshes the reward availability) and tracks the collection.
  virtual void AddCollectedCurrency(int amount) = 0;
};

struct LiveOpsActivityConfig {
  std::string id;
  // Null for an activity without rules.
  ILiveOpsActivityRules* liveOpsActivityRules = nullptr;
};

struct LiveOpsActivityData {
  const LiveOpsActivityConfig* Config = nullptr;
};

}  // namespace hollin
