#pragma once
// The items the active graph missions ask for, read by the item info screen to show which undiscovered
// tiers someone needs. Reached through Hook<IMissionRequiredItemsHook>; the mission service installs it.
// Until then no mission needs anything. Daily missions do not count.

#include <string>
#include <vector>

namespace hollin {

class IMissionRequiredItemsHook {
 public:
  virtual ~IMissionRequiredItemsHook() = default;
  // The template ids of every item objective, of every phase, of the active graph missions.
  virtual std::vector<std::string> GetRequiredItemTemplateIds() const { return {}; }
};

}  // namespace hollin
