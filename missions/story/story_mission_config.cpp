/*
 * Gives a new story config its single objective and gathers the world changes from its script.
 */
#include "missions/story/story_mission_config.h"

namespace hollin {

StoryMissionConfig::StoryMissionConfig() : missionObjectives{std::make_shared<StoryMissionObjective>()} {}

std::vector<const TogglingStep*> StoryMissionConfig::TogglingSteps() const {
  std::vector<const TogglingStep*> togglingSteps;
  for (const auto& step : steps) {
    // An empty entry in steps gives null here too and is skipped.
    const auto* provider = dynamic_cast<const IStoryTogglingStepsProvider*>(step.get());
    if (provider == nullptr) continue;
    for (const TogglingStep* togglingStep : provider->TogglingSteps()) togglingSteps.push_back(togglingStep);
  }
  return togglingSteps;
}

}  // namespace hollin
