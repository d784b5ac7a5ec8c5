/*
 * Turns a mission's energy into an activity points reward: GetBonusReward chooses the energy, and
 * Points does the rounding.
 */
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_provider.h"

#include <algorithm>
#include <limits>

#include "frame/log/log.h"
#include "frame/utils/math_extra.h"
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"
#include "missions/daily/generated_mission_data.h"

namespace hollin {

DailyMissionActivityPointsBonusRewardProvider::DailyMissionActivityPointsBonusRewardProvider(
    int pointsRounding, std::string source)
    : pointsRounding_(pointsRounding), source_(std::move(source)) {}

std::shared_ptr<IReward> DailyMissionActivityPointsBonusRewardProvider::GetBonusReward(
    const IMissionDefinitionConfig& definition, const GeneratedMissionData& mission) {
  const double energy =
      mission.objectivesEnergyCost > 0 ? mission.objectivesEnergyCost : definition.TotalEnergyCost();
  return std::make_shared<DailyMissionActivityPointsReward>(
      Points(energy, definition.DailyMissionActivityPointsPerEnergy()));
}

int DailyMissionActivityPointsBonusRewardProvider::Points(double energy, double pointsPerEnergy) {
  // Tested before the division below, which needs a divisor other than 0.
  if (pointsRounding_ <= 0) {
    if (!roundingErrorLogged_) Log::Error(ROUNDING_ERROR, source_, pointsRounding_);
    roundingErrorLogged_ = true;
    return 0;
  }
  // With a rounding of 5, energy 64 at 0.17 gives 10.88 / 5 = 2.176, so 2 multiples and 10 points.
  // Energy 10 gives 0.34, which rounds to 0 multiples and is raised to 5 points.
  const int multiples = MathExtra::RoundHalfToEvenInt(energy * pointsPerEnergy / pointsRounding_);
  if (multiples < 1) return pointsRounding_;
  // Capping the multiples first keeps the product within int.
  return std::min(multiples, std::numeric_limits<int>::max() / pointsRounding_) * pointsRounding_;
}

}  // namespace hollin
