/*
 * Treats the node as met once its story's id is among the completed missions.
 */
#include "missions/story/story_node.h"

namespace hollin {

bool StoryNode::IsMeetingRequirement(const IMissionsDataProvider& provider) const {
  return provider.GetCompletedMissionIds().contains(storyConfig.Id());
}

}  // namespace hollin
