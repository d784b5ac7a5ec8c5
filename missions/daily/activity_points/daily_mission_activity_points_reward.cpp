/*
 * Shows and pays out activity points: the applicator checks the reward's type, looks for the live
 * activity that collects them, and adds the rounded amount to its rules.
 */
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/utils/math_extra.h"
#include "liveops/i_live_ops_activities_hook.h"

namespace hollin {

platform::SpriteReference DailyMissionActivityPointsReward::Sprite() const {
  const InterfaceConfig* config = ConfigService::LoadIfPresent<InterfaceConfig>();
  return config != nullptr ? config->dailyMissionActivityPointsSprite : platform::SpriteReference{};
}

void DailyMissionActivityPointsRewardApplicator::Apply(IReward& reward) {
  if (dynamic_cast<DailyMissionActivityPointsReward*>(&reward) == nullptr) {
    Log::Error(WRONG_TYPE_ERROR);
    return;
  }
  MissionBasedMilestoneActivityRules* rules = nullptr;
  // The first live activity with matching rules gets all the points; later ones get nothing.
  // Activities without a config are skipped, and a null rules pointer simply fails the cast.
  for (const LiveOpsActivityData& activity : Hook<ILiveOpsActivitiesHook>::Get().GetLiveActivities()) {
    if (activity.Config == nullptr) continue;
    rules = dynamic_cast<MissionBasedMilestoneActivityRules*>(activity.Config->liveOpsActivityRules);
    if (rules != nullptr) break;
  }
  if (rules == nullptr) {
    Log::Error(NO_ACTIVITY_ERROR);
    return;
  }
  // Amount is a double and the currency is whole: 12.5 adds 12, 13.5 adds 14.
  rules->AddCollectedCurrency(MathExtra::RoundHalfToEvenInt(reward.Amount()));
}

std::type_index DailyMissionActivityPointsRewardApplicator::RewardType() const {
  return typeid(DailyMissionActivityPointsReward);
}

}  // namespace hollin
