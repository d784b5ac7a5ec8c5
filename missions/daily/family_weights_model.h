#pragma once
// Prices the board's families: the highest-tier generator of every family on the main board (reward
// boxes and, unless allowed, automatic generators do not count), and the weights its sequences give the
// families they yield. A family produced by several kept generators takes its weight from the first.

#include <string>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "missions/daily/families_data.h"
#include "missions/daily/family_weights_data.h"

namespace hollin {

class IMissionRandom;
class ItemSequence;
class MissionGeneratorParameters;

class GeneratorFamilyWeightsData {
 public:
  explicit GeneratorFamilyWeightsData(const MissionGeneratorParameters& parameters)
      : parameters_(&parameters) {}

  // Reads the generator's tap sequence (only without a draw limit) and, when allowed, its passive one.
  void Initialize(ItemConfigPtr generatorItemConfig);
  bool HasAnyFamily() const;
  FamilyWeightsData GetAllFamilyWeights() const;
  // Every family is yielded by the tap sequence, or every one by the passive sequence.
  bool IsFromSameGenerator(const FamiliesData& families) const;
  const ItemConfigPtr& GeneratorItemConfig() const { return generatorItemConfig_; }

  // The weights one pass of a sequence gives: 2^tier per draw of an item with a config, by family,
  // over the pass length. Families holding generators get none unless generators and parts are allowed.
  static FamilyWeightsData SequenceWeights(const ItemSequence& sequence,
                                           const MissionGeneratorParameters& parameters);

 private:
  FamilyWeightsData WeightsOf(const std::string& subModuleId, const std::string& definition) const;

  const MissionGeneratorParameters* parameters_;
  ItemConfigPtr generatorItemConfig_;
  FamilyWeightsData generatorFamilyWeightsData_;
  FamilyWeightsData autoGeneratorFamilyWeightsData_;
};

class FamilyWeightsModel {
 public:
  explicit FamilyWeightsModel(const MissionGeneratorParameters& parameters) : parameters_(&parameters) {}

  void Initialize();
  bool HasFamily(const std::string& family) const { return familyWeights_.HasFamily(family); }
  float GetFamilyWeight(const std::string& family) const { return familyWeights_.GetFamilyWeight(family); }
  bool HasAnyFamily() const { return familyWeights_.HasAnyFamily(); }
  FamiliesData GetFamiliesWhere(const std::function<bool(const std::string&)>& filter) const {
    return familyWeights_.GetFamiliesWhere(filter);
  }
  const std::string& GetRandomFamily(IMissionRandom& random) const {
    return familyWeights_.GetRandomFamily(random);
  }
  bool IsFromSameGenerator(const FamiliesData& families) const;
  const FamilyWeightsData& FamilyWeights() const { return familyWeights_; }
  const std::vector<GeneratorFamilyWeightsData>& HighestTierGenerators() const {
    return highestTierGeneratorsFamilyWeights_;
  }

 private:
  const MissionGeneratorParameters* parameters_;
  std::vector<GeneratorFamilyWeightsData> highestTierGeneratorsFamilyWeights_;
  FamilyWeightsData familyWeights_;
};

}  // namespace hollin
