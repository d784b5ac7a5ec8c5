/*
 * Finds the groups a state asset leaves out by searching its pairs for each enum value.
 */
#include "ui/states/ui_state_config.h"

#include <algorithm>

namespace hollin {

std::vector<UIGroupName> UIStateConfig::MissingGroups() const {
  std::vector<UIGroupName> missing;
  for (UIGroupName group : platform::EnumValues<UIGroupName>()) {
    if (group == UIGroupName::None) continue;
    // The visible flag plays no part: a group listed as not visible is still listed.
    const bool listed = std::any_of(uiStatePairs.begin(), uiStatePairs.end(),
                                    [group](const UIStatePair& pair) { return pair.groupName == group; });
    if (!listed) missing.push_back(group);
  }
  return missing;
}

}  // namespace hollin
