#pragma once
// What the player's open item objectives cost in energy, by family: the families the player is busy
// with. An objective the board already satisfies costs nothing; otherwise its whole amount counts.

#include <string>
#include <utility>
#include <vector>

#include "missions/daily/families_data.h"
#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

class FamilyWeightsModel;
class ItemMissionObjective;
class MissionGeneratorParameters;

class ActiveObjectiveEnergyCostsModel {
 public:
  // A family without a board generator but with a reward modifier is priced with this weight.
  static constexpr float REWARD_MODIFIER_FAMILY_WEIGHT = 0.1f;

  ActiveObjectiveEnergyCostsModel(const MissionGeneratorParameters& parameters,
                                  const FamilyWeightsModel& weights)
      : parameters_(&parameters), familyWeights_(&weights) {}

  void Initialize(const std::vector<ItemMissionObjective*>& activeObjectives);
  bool HasAnyFamily() const { return !familyCosts_.empty(); }
  bool HasFamily(const std::string& family) const { return familyCosts_.contains(family); }
  // The family must be present.
  float GetFamilyEnergy(const std::string& family) const { return familyCosts_.at(family); }
  // The costliest and the cheapest family; "" when there is none.
  std::string GetHighestEnergyCostObjectiveFamily() const;
  std::string GetLowestEnergyCostObjectiveFamily() const;
  FamiliesData GetTopHighestEnergyCostingMissionFamilies(int count) const;
  // Highest first; equal energies keep insertion order.
  std::vector<std::pair<std::string, float>> DescendingOrderedFamilyCosts() const;

 private:
  const MissionGeneratorParameters* parameters_;
  const FamilyWeightsModel* familyWeights_;
  platform::InsertionOrderedMap<std::string, float> familyCosts_;
};

}  // namespace hollin
