#pragma once
// What one generating sequence of a generator yields per energy spent, by item family, in tier-0 item
// worth (an item of tier t counts 2^t). An automatic generator's output costs the player no energy.

#include <string>

#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

class GenerationInfo {
 public:
  explicit GenerationInfo(bool isAutoGenerator) : IsAutoGenerator(isAutoGenerator) {}

  // The output of that family per energy; 0 for a family it does not yield.
  float GetValue(const std::string& family) const;
  // Above 0 for that family.
  bool Produces(const std::string& family) const { return GetValue(family) > 0; }
  // Families with an output above 0.
  int ProducedFamiliesCount() const;
  // "1 energy:" then " <color=#00FFFF>family</color>=>value" per family.
  std::string ToString() const;

  // In the order the sequence first names a family.
  platform::InsertionOrderedMap<std::string, float> familyGeneration;
  const bool IsAutoGenerator;
};

}  // namespace hollin
