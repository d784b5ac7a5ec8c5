#pragma once
// The designer's description of one mission, stored in order inside its chain. Objectives, rewards and
// custom properties are polymorphic lists whose elements keep their concrete class ({"$type": ...});
// at most one custom property of each concrete class. `groupId` and `missionObjective` are obsolete:
// read and written back, used by nothing. `xp` and `concurrentMissionsNum` are authoring figures.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/model/i_custom_mission_properties.h"
#include "missions/model/i_mission_config.h"
#include "missions/model/i_mission_objective.h"
#include "missions/model/i_reward.h"
#include "missions/toggles/toggling_step.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"

namespace hollin {

using CustomMissionPropertyList = std::vector<std::shared_ptr<ICustomMissionProperties>>;

class MissionConfig : public IMissionConfig {
 public:
  const std::string& Id() const override { return id; }
  const std::vector<std::shared_ptr<IMissionObjective>>& MissionObjectives() const override {
    return missionObjectives;
  }
  // Exactly one entry, the step field, also when it is not set.
  std::vector<const hollin::TogglingStep*> TogglingSteps() const override { return {togglingStep}; }
  bool HasTogglingSteps() const override { return togglingStep != nullptr; }
  bool AllowAutoRemoveFromActive() const override { return allowAutoRemoveFromActive; }

  const std::vector<std::shared_ptr<IReward>>& Rewards() const { return rewards; }
  // Empty when the config has no property list.
  const CustomMissionPropertyList& CustomMissionProperties() const;

  // The description used as a format text with the goal progress as its argument.
  std::string GetDescription(double goalProgress) const;

  // The first property that is a T (a subclass counts); null also when there is no list.
  template <class T>
  T* GetCustomProperty() const {
    if (!customMissionProperties) return nullptr;
    for (const auto& property : *customMissionProperties) {
      if (auto* typed = dynamic_cast<T*>(property.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  bool HasCustomProperty() const {
    return GetCustomProperty<T>() != nullptr;
  }
  // Replaces the property of exactly the same concrete class, appends otherwise. Null does nothing.
  void AddCustomProperty(std::shared_ptr<ICustomMissionProperties> property);

  // Disposes the objectives that hold resources.
  void Dispose();

  std::string groupId;
  std::string id;
  std::string connectedEvent;
  bool allowAutoRemoveFromActive = false;
  std::optional<CustomMissionPropertyList> customMissionProperties;
  std::shared_ptr<IMissionObjective> missionObjective;
  std::vector<std::shared_ptr<IMissionObjective>> missionObjectives;
  std::string missionTitle = "No title";
  std::string missionDesc = "No description";
  platform::SpriteReference sprite;
  int xp = 0;
  int concurrentMissionsNum = 1;
  bool overridenConfig = false;
  hollin::TogglingStep* togglingStep = nullptr;
  std::vector<std::shared_ptr<IReward>> rewards;

  PLATFORM_RECORD(MissionConfig, groupId, id, connectedEvent, allowAutoRemoveFromActive,
                  customMissionProperties, missionObjective, missionObjectives, missionTitle, missionDesc,
                  sprite, xp, concurrentMissionsNum, overridenConfig, togglingStep, rewards)
};

}  // namespace hollin
