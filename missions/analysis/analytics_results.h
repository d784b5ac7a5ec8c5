#pragma once
// What producing a set of family amounts costs: the energy to spend and, per family, what is left over
// (produced beyond the ask as a by-product of the chosen generators), both rounded half to even.

#include <string>

#include "platform/engine/insertion_ordered_map.h"

namespace hollin {

struct AnalyticsResults {
  int energyNeeded = 0;
  platform::InsertionOrderedMap<std::string, int> familyBalance;

  // "energy needed N|" then " family F surplus: S" per family.
  std::string ToString() const;
};

}  // namespace hollin
