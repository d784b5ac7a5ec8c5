#pragma once
// While a points activity runs, every daily mission's bonus reward: activity points for the energy the
// mission asks for, in whole multiples of the rounding and at least one multiple. A rounding of 0 or
// less is a content error: it gives 0 points and is logged once per provider.

#include <memory>
#include <string>

#include "missions/daily/i_mission_generator_config.h"

namespace hollin {

class DailyMissionActivityPointsBonusRewardProvider final : public IMissionBonusRewardProvider {
 public:
  static constexpr const char* ROUNDING_ERROR =
      "{0}: pointsRounding is {1}; it must be above 0, so daily missions give 0 activity points.";

  // `source` names the asset the rounding came from in the error.
  explicit DailyMissionActivityPointsBonusRewardProvider(
      int pointsRounding, std::string source = "DailyMissionActivityPointsBonusRewardProvider");

  // Energy: the record's objectivesEnergyCost when above 0, else the definition's budget.
  std::shared_ptr<IReward> GetBonusReward(const IMissionDefinitionConfig& definition,
                                          const GeneratedMissionData& mission) override;

  // The points for an energy at a rate of points per energy.
  int Points(double energy, double pointsPerEnergy);

 private:
  int pointsRounding_;
  std::string source_;
  bool roundingErrorLogged_ = false;
};

}  // namespace hollin
