#pragma once
// A story mission's designer data: the script of steps it plays, the UI state while it plays, whether it
// plays by itself once available, and its card's look. It has nothing to collect: its one objective is
// always fulfilled, and it leaves the active missions as soon as its node is no longer available.
//
// In a graph file it sits in a StoryNode: {"$type": "StoryNode", "id": ..., "storyConfig": {"id": ...,
// "uiState": 1, "autoPlay": true, "cardConfig": {...}, "steps": [{"$type": "StoryDialog", ...}]}}.

#include <memory>
#include <string>
#include <vector>

#include "frame/configs/color_value.h"
#include "frame/scenes/scene_contracts.h"
#include "missions/model/i_mission_config.h"
#include "missions/model/i_mission_objective.h"
#include "missions/story/i_story_step.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"

namespace hollin {

class StoryMissionCardConfig {
 public:
  const std::string& LocaKey() const { return locaKey; }
  const platform::SpriteReference& Icon() const { return icon; }
  const ColorValue* IconColor() const { return iconColor; }
  const ColorValue* BackgroundColor() const { return backgroundColor; }

  std::string locaKey;
  platform::SpriteReference icon;
  ColorValue* iconColor = nullptr;
  ColorValue* backgroundColor = nullptr;

  PLATFORM_RECORD(StoryMissionCardConfig, locaKey, icon, iconColor, backgroundColor)
};

class StoryMissionObjective final : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::None; }
  bool IsFulfilled(const IMissionsDataProvider& /*provider*/, void* /*missionData*/) const override {
    return true;
  }
  MissionProgress GetProgress(const IMissionsDataProvider& /*provider*/,
                              void* /*missionData*/) const override {
    return {0.0, 0.0};
  }

  friend constexpr auto PlatformRecordFields(const StoryMissionObjective*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

class StoryMissionConfig final : public IMissionConfig {
 public:
  StoryMissionConfig();

  const std::string& Id() const override { return id; }
  hollin::UIState UiState() const { return uiState; }
  bool AutoPlay() const { return autoPlay; }
  const StoryMissionCardConfig& CardConfig() const { return cardConfig; }
  const std::vector<std::shared_ptr<IStoryStep>>& Steps() const { return steps; }
  const std::vector<std::shared_ptr<IMissionObjective>>& MissionObjectives() const override {
    return missionObjectives;
  }
  // Those of every step that changes the world, in step order.
  std::vector<const TogglingStep*> TogglingSteps() const override;
  bool HasTogglingSteps() const override { return !TogglingSteps().empty(); }
  bool AllowAutoRemoveFromActive() const override { return true; }

  std::string id;
  hollin::UIState uiState = hollin::UIState::Default;
  bool autoPlay = false;
  StoryMissionCardConfig cardConfig;
  std::vector<std::shared_ptr<IStoryStep>> steps;
  std::vector<std::shared_ptr<IMissionObjective>> missionObjectives;

  PLATFORM_RECORD(StoryMissionConfig, id, uiState, autoPlay, cardConfig, steps, missionObjectives)
};

}  // namespace hollin
