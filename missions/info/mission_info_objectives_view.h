#pragma once
// The objective list of the mission info screen: one MissionItem per required item of the current
// phase, in objective order, counting the usable items on "main" and the stash. Hidden while a time or
// waiting phase runs and for a mission whose config has an EmptyMissionObjective. Rows are remade at
// every Setup and removed by Clear.
// The rows of time, waiting and city-point objectives and the later phases behind their divider come
// with those objectives' screens.

#include <memory>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace hollin {

class IMission;
class IMissionObjective;
class MissionItem;

class MissionInfoObjectivesView final : public platform::SceneComponent {
 public:
  platform::Ptr<MissionItem> missionObjectiveTemplate;
  platform::Ptr<platform::GameObject> missionObjectivesDividerTemplate;
  platform::Ptr<platform::Transform> missionObjectivesContainer;

  void Setup(const std::shared_ptr<IMission>& mission);
  // Forgets the mission and removes every row.
  void Clear();
  // The rows made by the last Setup, in order.
  const std::vector<platform::Ptr<MissionItem>>& Rows() const { return rows_; }
  const std::shared_ptr<IMission>& ActiveMission() const { return activeMission; }

 private:
  void AddRows(const std::vector<IMissionObjective*>& objectives);

  std::shared_ptr<IMission> activeMission;
  std::vector<platform::Ptr<MissionItem>> rows_;
};

}  // namespace hollin
