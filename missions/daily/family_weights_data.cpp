/*
 * Builds up, averages and merges the weights of families. The expected order is to add all the
 * weights of a sequence, normalize once, and then concatenate the finished maps.
 */
#include "missions/daily/family_weights_data.h"

#include <iterator>
#include <stdexcept>

#include "missions/daily/mission_random.h"

namespace hollin {

FamiliesData FamilyWeightsData::GetFamiliesWhere(
    const std::function<bool(const std::string&)>& filter) const {
  FamiliesData families;
  for (const auto& [family, weight] : weights_) {
    if (filter(family)) families.AddFamily(family);
  }
  return families;
}

const std::string& FamilyWeightsData::GetRandomFamily(IMissionRandom& random) const {
  if (weights_.empty()) throw std::logic_error("FamilyWeightsData::GetRandomFamily without families");
  auto entry = weights_.begin();
  std::advance(entry, random.Range(0, static_cast<int>(weights_.size())));
  return entry->first;
}

bool FamilyWeightsData::IsFromSameSequence(const FamiliesData& families) const {
  for (const std::string& family : families.GetAllFamilies()) {
    // One missing family decides the answer; an empty list falls through to true.
    if (!HasFamily(family)) return false;
  }
  return true;
}

void FamilyWeightsData::AddFamilyWeight(const std::string& family, float weight) {
  // A new family starts from zero, so adding 4 and then 2 gives 6.
  weights_[family] += weight;
}

void FamilyWeightsData::NormalizeWeights(int sequenceSize) {
  // Divides in place, so a second call would divide again; a sum of 12 over a size of 4 becomes 3.
  for (auto& [family, weight] : weights_) weight /= static_cast<float>(sequenceSize);
}

FamilyWeightsData FamilyWeightsData::ConcatToNew(const FamilyWeightsData& other) const {
  FamilyWeightsData result(*this);
  result.Concat(other);
  return result;
}

void FamilyWeightsData::Concat(const FamilyWeightsData& other) {
  for (const auto& [family, weight] : other.weights_) {
    // The first weight wins and is not summed: 3 here and 5 in the other stays 3.
    if (!HasFamily(family)) weights_[family] = weight;
  }
}

}  // namespace hollin
