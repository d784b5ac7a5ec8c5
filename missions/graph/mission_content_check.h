#pragma once
// The rules the mission content keeps, checked over a loaded graph before it ships (the content test
// runs them on the real content). Errors name the graph, the node or mission, and the field:
//   MissionGraph 'MissionGraph', mission intro_02: item objective lists wood_3 twice
// Run-time readers of the same data log and fall back instead (see MissionGraph::PrepareForRun,
// ItemMissionObjective, StateToggleContainer).

#include <set>
#include <string>
#include <vector>

namespace hollin {

class MergeItemsRegistry;
class MissionGraph;
class TogglingStep;

struct MissionContentReport {
  std::vector<std::string> errors;
  // A sub-graph embedded in two places keeps the traversal context of the first.
  std::vector<std::string> warnings;
};

class MissionContentCheck {
 public:
  // Every graph reached from `graph`, each once: one entry node, at most one exit node, mission ids
  // unique over all of them, chains set and not empty, at least one objective per config, amounts as
  // long as their lists, no template twice in one item objective, every item config listed in
  // `items`, every currency id in `currencies`, every toggling step belonging to its container.
  static MissionContentReport Check(MissionGraph& graph, const MergeItemsRegistry& items,
                                    const std::set<std::string>& currencies);
  // The step's container config is set and lists this very step object.
  static std::vector<std::string> CheckTogglingStep(const TogglingStep& step);
};

}  // namespace hollin
