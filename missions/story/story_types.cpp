/*
 * Makes the story classes known under the names that "$type" carries in graph files, and gives the
 * mission factory its maker for stories.
 */
#include "missions/story/story_types.h"

#include "missions/model/mission.h"
#include "missions/story/story_mission.h"
#include "missions/story/story_node.h"
#include "missions/story/story_steps.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

// Has to run before a graph with stories is read.
void RegisterStoryTypes() {
  using platform::PolyRegistry;
  PolyRegistry<platform::graph::Node>::Get().Register<StoryNode>("StoryNode");
  PolyRegistry<IMissionObjective>::Get().Register<StoryMissionObjective>("StoryMissionObjective");
  auto& steps = PolyRegistry<IStoryStep>::Get();
  steps.Register<StoryDelay>("StoryDelay");
  steps.Register<StoryTogglingStep>("StoryTogglingStep");
  steps.Register<StoryDialog>("StoryDialog");
  // The maker returns null for a config that is not a story's.
  MissionFactory::RegisterCreator(&CreateStoryMission);
}

}  // namespace hollin
