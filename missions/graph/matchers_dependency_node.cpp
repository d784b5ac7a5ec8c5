/*
 * Lets the condition group alone decide the requirement, and passes disposal on to that same
 * group.
 */
#include "missions/graph/matchers_dependency_node.h"

namespace hollin {

MatchersDependencyNode::MatchersDependencyNode() {
  AddOutput(OUTPUT_PORT);
}

bool MatchersDependencyNode::IsMeetingRequirement(const IMissionsDataProvider& /*provider*/) const {
  return groupMatcher.Matches();
}

void MatchersDependencyNode::Dispose() {
  groupMatcher.Dispose();
}

}  // namespace hollin
