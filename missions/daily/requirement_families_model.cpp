/*
 * Tracks, for each possible number of requirements, which families are still worth trying.
 * Initialize fills the lists, marking a family removes it from one of them, and validation empties
 * those that have become too short. SelectRandomRequirementFamilies relies on that validation, so
 * HasAvailableRequirementsToTry should have returned true just before it.
 */
#include "missions/daily/requirement_families_model.h"

#include <algorithm>

#include "missions/daily/family_weights_model.h"
#include "missions/daily/mission_random.h"

namespace hollin {

void RequirementFamiliesModel::Initialize(const FamiliesData& availableFamilies) {
  ResetModel();
  const int counts = std::min(availableFamilies.Count(), maxRequirementAmount_);
  // Each count owns a separate copy, so a family ruled out for 2 requirements stays available for
  // 3. With 5 families and a maximum of 3 the keys are 1 to 3; with 2 families they are 1 and 2.
  for (int k = 1; k <= counts; ++k)
    availableFamiliesByRequirementAmount_[k] = std::make_shared<FamiliesData>(availableFamilies);
}

void RequirementFamiliesModel::ResetModel() {
  selectedRequirementFamilies_.reset();
  availableFamiliesByRequirementAmount_ = {};
}

void RequirementFamiliesModel::ValidateRequirementAmounts() {
  for (auto& [count, families] : availableFamiliesByRequirementAmount_) {
    // Clears the shared list in place, so a selection that is this same list becomes empty as
    // well.
    if (families->Count() < count) families->Clear();
  }
}

bool RequirementFamiliesModel::HasAvailableRequirementsToTry() {
  ValidateRequirementAmounts();
  return !GetAvailableRequirementAmounts().empty();
}

std::vector<int> RequirementFamiliesModel::GetAvailableRequirementAmounts() const {
  std::vector<int> counts;
  for (const auto& [count, families] : availableFamiliesByRequirementAmount_) {
    if (families->HasAnyFamily()) counts.push_back(count);
  }
  return counts;
}

RequirementFamiliesModel::FamiliesPtr RequirementFamiliesModel::GetAvailableFamiliesForRequirementAmount(
    int count) const {
  auto found = availableFamiliesByRequirementAmount_.find(count);
  return found == availableFamiliesByRequirementAmount_.end() ? nullptr : found->second;
}

void RequirementFamiliesModel::MarkFamilyUnavailableForRequirementAmount(const std::string& family,
                                                                         int count) {
  if (FamiliesPtr families = GetAvailableFamiliesForRequirementAmount(count)) families->Remove(family);
}

// Needs at least one non-empty list, and each non-empty list must hold at least its count of
// families; otherwise there is no count to index, or the draw below cannot reach its target.
void RequirementFamiliesModel::SelectRandomRequirementFamilies(IMissionRandom& random) {
  const std::vector<int> counts = GetAvailableRequirementAmounts();
  const int count = counts[static_cast<std::size_t>(random.Range(0, static_cast<int>(counts.size())))];
  FamiliesPtr available = GetAvailableFamiliesForRequirementAmount(count);
  if (available->Count() == count) {
    SetSelectedRequirementFamilies(available);
    return;
  }
  // With more families than needed the choice is a new list, so marking a family later leaves this
  // selection unchanged. Repeated draws add nothing and the loop goes on until the count is
  // reached.
  auto selection = std::make_shared<FamiliesData>();
  while (selection->Count() < count) selection->AddDistinct(available->Random(random));
  SetSelectedRequirementFamilies(std::move(selection));
}

int RequirementFamiliesModel::SelectedRequirementAmount() const {
  return selectedRequirementFamilies_ ? selectedRequirementFamilies_->Count() : 0;
}

bool RequirementFamiliesModel::IsSelectedFamiliesFromSameGenerator() const {
  return selectedRequirementFamilies_ && familyWeights_->IsFromSameGenerator(*selectedRequirementFamilies_);
}

int RequirementFamiliesModel::GetRequirementIndex(const std::string& family) const {
  return selectedRequirementFamilies_ ? selectedRequirementFamilies_->IndexOf(family) : -1;
}

int RequirementFamiliesModel::GetRemainingFamiliesAmountAfter(const std::string& family) const {
  // With 3 selected, the family at index 0 has 2 after it. A family no longer selected has index
  // -1, so the result is the whole remaining amount: 2 - (-1) - 1 = 2.
  return SelectedRequirementAmount() - GetRequirementIndex(family) - 1;
}

}  // namespace hollin
