#pragma once
// Family weights: a family's average worth (sum of 2^tier) per generator tap, in insertion order.

#include <functional>
#include <string>

#include "missions/daily/families_data.h"
#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

class IMissionRandom;

class FamilyWeightsData {
 public:
  using Map = platform::InsertionOrderedMap<std::string, float>;

  // The family must be present (std::out_of_range otherwise).
  float GetFamilyWeight(const std::string& family) const { return weights_.at(family); }
  bool HasAnyFamily() const { return !weights_.empty(); }
  bool HasFamily(const std::string& family) const { return weights_.contains(family); }
  FamiliesData GetFamiliesWhere(const std::function<bool(const std::string&)>& filter) const;
  // Uniform over the families; the map must not be empty.
  const std::string& GetRandomFamily(IMissionRandom& random) const;
  // Every listed family is a key.
  bool IsFromSameSequence(const FamiliesData& families) const;
  // Adds to the present weight, or inserts.
  void AddFamilyWeight(const std::string& family, float weight);
  void NormalizeWeights(int sequenceSize);
  // A copy plus the other's families not present here; a present family keeps its weight.
  FamilyWeightsData ConcatToNew(const FamilyWeightsData& other) const;
  void Concat(const FamilyWeightsData& other);
  const Map& Weights() const { return weights_; }

 private:
  Map weights_;
};

}  // namespace hollin
