#pragma once
// The mission's place in its group on the info screen ("Step 2 of 3"), and for a merge event's
// house-upgrade mission the city points its group has paid so far. Hidden for a mission without a
// group.

#include <memory>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Text;
}

namespace hollin {

class IMission;
class LocalizationService;
class MissionGroupService;

class MissionInfoMissionGroupView final : public platform::SceneComponent {
 public:
  static constexpr const char* GROUP_LABEL_LOCA = "mission_popup_mission_group_label";
  static constexpr const char* LANDMARK_GROUP_LABEL_LOCA = "mission_popup_landmark_mission_group_label";

  platform::Ptr<platform::ui::Text> missionGroupLabel;
  platform::Ptr<platform::GameObject> prellPointsContainer;
  platform::Ptr<platform::ui::Text> prellPointsLabel;

  void Setup(const std::shared_ptr<IMission>& mission);

 private:
  LocalizationService* localizationService = nullptr;
  MissionGroupService* missionGroupService = nullptr;
};

}  // namespace hollin
