#pragma once
// Activity points a daily mission pays to the running mission-based milestone activity, and the
// applicator that hands them to it. The points exist only while such an activity runs; points granted
// when none runs are logged and lost.

#include <string>

#include "economy/rewards/i_reward_applicator.h"
#include "missions/model/i_reward.h"
#include "platform/engine/json_record.h"

namespace hollin {

class DailyMissionActivityPointsReward : public IReward {
 public:
  static constexpr const char* ID = "DailyMissionActivityPoints";

  DailyMissionActivityPointsReward() = default;
  explicit DailyMissionActivityPointsReward(int points) : amount(points) {}

  double Amount() const override { return amount; }
  void SetAmount(double value) override { amount = value; }
  // The interface config's activity points sprite; none without the config service.
  platform::SpriteReference Sprite() const override;
  std::string Label() const override { return ID; }
  std::string Id() const override { return ID; }

  double amount = 0;

  PLATFORM_RECORD(DailyMissionActivityPointsReward, amount)
};

class DailyMissionActivityPointsRewardApplicator final : public IRewardApplicator {
 public:
  static constexpr const char* WRONG_TYPE_ERROR =
      "DailyMissionActivityPointsRewardApplicator can only apply DailyMissionActivityPointsReward";
  static constexpr const char* NO_ACTIVITY_ERROR =
      "Did not find an active activity with rules of type MissionBasedMilestoneActivityRules.";

  // The amount rounded to the nearest whole number, halves to the even one.
  void Apply(IReward& reward) override;
  std::type_index RewardType() const override;
  RewardContext Context() const override { return RewardContext::Currency; }
};

}  // namespace hollin
