#pragma once
// The reward box of a daily mission: one board item that hands out a fixed list of items of one family,
// worth a share of the energy the requirements cost (less the tokens, unless they would leave too little).

#include <optional>
#include <string>

#include "missions/daily/families_data.h"
#include "missions/daily/generated_mission_data.h"

namespace hollin {

class ActiveObjectiveEnergyCostsModel;
class FamilyWeightsModel;
class IMissionDefinitionConfig;
class IMissionRandom;
class IMissionRandomFactory;
class MissionGeneratorParameters;

class MissionRewardGenerator {
 public:
  static constexpr const char* REWARD_BOX_ID_PREFIX = "daily_mission_item_reward_box_";
  static constexpr const char* REWARD_BOX_FAMILY_PREFIX = "DailyMissionRewardBox";
  static constexpr char REWARD_BOX_FAMILY_SEPARATOR = '%';

  MissionRewardGenerator(const MissionGeneratorParameters& parameters, IMissionRandom& random,
                         IMissionRandomFactory& ids)
      : parameters_(&parameters), random_(&random), ids_(&ids) {}

  void Initialize(const FamilyWeightsModel& familyWeights,
                  const ActiveObjectiveEnergyCostsModel& objectiveCosts,
                  FamiliesData finalizedRequirementFamilies, float totalGeneratedMissionEnergy);
  // None when no item fits the box.
  std::optional<GeneratedMissionItemAmountsData> GenerateItemBoxReward(
      const IMissionDefinitionConfig& definition);

  std::string GetRewardFamily();
  // The energy left for the box after the tokens (all of it when the tokens would leave too little).
  float GetBoxEnergy(const IMissionDefinitionConfig& definition) const;
  // The sequence text of the box's items; empty when none could be chosen.
  std::string GetItemSequence(const std::string& family, float energy);

 private:
  const MissionGeneratorParameters* parameters_;
  IMissionRandom* random_;
  IMissionRandomFactory* ids_;
  const FamilyWeightsModel* familyWeights_ = nullptr;
  const ActiveObjectiveEnergyCostsModel* objectiveCosts_ = nullptr;
  FamiliesData finalizedRequirementFamilies_;
  float totalGeneratedMissionEnergy_ = 0;
};

}  // namespace hollin
