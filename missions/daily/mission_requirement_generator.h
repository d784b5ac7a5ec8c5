#pragma once
// Turns a definition's energy budget into the items a daily mission asks for: one item template and an
// amount per family, from families the player is not already busy with, together worth about the
// budget. It tries the family choices with strict rules (the energy within 15 % of the target, the item
// cap kept) and, when none passes, again with relaxed ones; when every attempt fails it keeps what the
// last attempt made.

#include <memory>
#include <string>

#include "missions/daily/families_data.h"
#include "missions/daily/generated_mission_data.h"
#include "missions/daily/requirement_families_model.h"

namespace hollin {

class ActiveObjectiveEnergyCostsModel;
class FamilyWeightsModel;
class IMissionRandom;
class MissionGeneratorParameters;

class MissionRequirementGenerator {
 public:
  static constexpr int IGNORED_TOP_OBJECTIVE_FAMILIES = 2;
  static constexpr int STRICT_ENERGY_DIVERGENCE_PERCENT = 15;

  MissionRequirementGenerator(const MissionGeneratorParameters& parameters, IMissionRandom& random)
      : parameters_(&parameters), random_(&random) {}

  void Initialize(const FamilyWeightsModel& familyWeights,
                  const ActiveObjectiveEnergyCostsModel& objectiveCosts);
  GeneratedMissionItemAmountsData GenerateMissionRequirements(float totalEnergy);
  float TotalGeneratedEnergy() const { return totalGeneratedEnergy_; }
  // The last attempt's choice, as that attempt left it; empty before the first.
  FamiliesData GeneratedRequirementFamilies() const;
  const RequirementFamiliesModel* RequirementFamilies() const { return requirementFamiliesModel_.get(); }

  // The families worth asking for, in family weight order (see the header comment).
  FamiliesData GetAvailableRequirementFamilies();

 private:
  bool TryAttempt(bool strict, GeneratedMissionItemAmountsData& requirements);
  // The requirement for one family, or null when it fails.
  GeneratedMissionItemPtr TryRequirement(const std::string& family, float energy, int itemCount, bool strict,
                                         int& amount);
  bool OneTierLowerIsCloser(int tier, float energy, int itemCount, const std::string& family) const;
  int HighestTierOf(const std::string& family) const;

  const MissionGeneratorParameters* parameters_;
  IMissionRandom* random_;
  const FamilyWeightsModel* familyWeights_ = nullptr;
  const ActiveObjectiveEnergyCostsModel* objectiveCosts_ = nullptr;
  std::unique_ptr<RequirementFamiliesModel> requirementFamiliesModel_;
  float totalIntendedEnergy_ = 0;
  float totalGeneratedEnergy_ = 0;
};

}  // namespace hollin
