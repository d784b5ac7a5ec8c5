#pragma once
// Fired by the perks service when city points unlock perks: the ids of the perks just unlocked.

#include <string>
#include <vector>

namespace hollin {

struct PerksUnlockedSignal {
  std::vector<std::string> Perks;
};

}  // namespace hollin
