#pragma once
// Which families a daily mission may still ask for, by how many families it asks for (k), while the
// requirement step tries its choices. A choice of exactly the k families left for k is that very list,
// so marking a handled family unavailable also takes it out of the choice.

#include <memory>
#include <string>
#include <vector>

#include "missions/daily/families_data.h"
#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

class FamilyWeightsModel;
class IMissionRandom;

class RequirementFamiliesModel {
 public:
  using FamiliesPtr = std::shared_ptr<FamiliesData>;

  RequirementFamiliesModel(int maxRequirementAmount, const FamilyWeightsModel& familyWeights)
      : maxRequirementAmount_(maxRequirementAmount), familyWeights_(&familyWeights) {}

  // For k from 1 to min(families, max requirement amount): a copy of the families.
  void Initialize(const FamiliesData& availableFamilies);
  void ResetModel();
  // Empties every list of k that holds fewer than k families.
  void ValidateRequirementAmounts();
  // Validates, then: some list is not empty.
  bool HasAvailableRequirementsToTry();
  // The counts whose list is not empty, in key order.
  std::vector<int> GetAvailableRequirementAmounts() const;
  // Null for a count without a list.
  FamiliesPtr GetAvailableFamiliesForRequirementAmount(int count) const;
  void MarkFamilyUnavailableForRequirementAmount(const std::string& family, int count);
  void SetSelectedRequirementFamilies(FamiliesPtr families) {
    selectedRequirementFamilies_ = std::move(families);
  }
  // A uniformly drawn count, then the families for it (see the header comment).
  void SelectRandomRequirementFamilies(IMissionRandom& random);

  // Null before the first choice.
  const FamiliesPtr& SelectedRequirementFamilies() const { return selectedRequirementFamilies_; }
  int SelectedRequirementAmount() const;
  bool IsSelectedFamiliesFromSameGenerator() const;
  // -1 when the family is not (or no longer) selected.
  int GetRequirementIndex(const std::string& family) const;
  int GetRemainingFamiliesAmountAfter(const std::string& family) const;

 private:
  int maxRequirementAmount_;
  const FamilyWeightsModel* familyWeights_;
  platform::InsertionOrderedMap<int, FamiliesPtr> availableFamiliesByRequirementAmount_;
  FamiliesPtr selectedRequirementFamilies_;
};

}  // namespace hollin
