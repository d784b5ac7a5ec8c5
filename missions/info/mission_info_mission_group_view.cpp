/*
 * Decides from a mission's config whether it belongs to a group, turns the view's object on or off
 * to match, and fills the position label and the points badge. Setup can run again for another
 * mission, so it sets the visible state anew each time. The two services are looked up at the
 * first grouped mission and then kept; while one is missing, the next Setup looks for it again.
 */
#include "missions/info/mission_info_mission_group_view.h"

#include <string>
#include <vector>

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "missions/configs/mission_config.h"
#include "missions/info/reward_kinds.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_reward.h"
#include "missions/service/mission_group_service.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

// The town registers the city points reward; until then no reward counts.
int CityPointsOf(const MissionGroupService::MissionConfigs& configs) {
  int sum = 0;
  for (const MissionConfig* config : configs) {
    for (const auto& reward : config->Rewards()) {
      // Each amount is cut to a whole number before it is added, so 2.5 and 2.5 would count as 4.
      if (reward != nullptr && RewardKinds::Is(*reward, RewardKinds::CITY_POINTS))
        sum += static_cast<int>(reward->Amount());
    }
  }
  return sum;
}

}  // namespace

void MissionInfoMissionGroupView::Setup(const std::shared_ptr<IMission>& mission) {
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const bool grouped = config != nullptr && config->HasCustomProperty<ICustomMissionGroupProperty>();
  gameObject().SetActive(grouped);
  if (!grouped) return;
  if (localizationService == nullptr) localizationService = LocalizationService::TryGet();
  if (missionGroupService == nullptr) missionGroupService = MissionGroupService::TryGet();

  const bool houseUpgrade = config->HasCustomProperty<MergeEventHouseUpgradeMissionProperty>();
  const bool landmark = config->HasCustomProperty<LandmarkMissionProperties>();
  const int index = missionGroupService != nullptr ? missionGroupService->GetGroupIndex(config) : -1;
  const int count = missionGroupService != nullptr ? missionGroupService->GetGroupMissionCount(config) : -1;

  // Hidden first, so that a view used again for a mission without points does not keep the last
  // mission's badge.
  if (prellPointsContainer) prellPointsContainer->SetActive(false);
  if (houseUpgrade && missionGroupService != nullptr) {
    const std::string& groupId = config->GetCustomProperty<ICustomMissionGroupProperty>()->GroupId();
    const int points = CityPointsOf(missionGroupService->GetGroupMissions(groupId, index));
    if (prellPointsLabel) prellPointsLabel->set_text(std::to_string(points));
    if (prellPointsContainer) prellPointsContainer->SetActive(points > 0);
  }

  if (platform::ui::Text* label = missionGroupLabel.get()) {
    const char* format = landmark || houseUpgrade ? LANDMARK_GROUP_LABEL_LOCA : GROUP_LABEL_LOCA;
    // The index counts from zero, and a house upgrade adds one to the total: index 1 with a count
    // of 3 gives 2 and 3, or 2 and 4 for a house upgrade.
    const std::vector<std::string> values = {std::to_string(index + 1),
                                             std::to_string(count + (houseUpgrade ? 1 : 0))};
    label->set_text(localizationService != nullptr ? localizationService->GetLocalizedText(format, values)
                                                   : Hook<ILocalizationHook>::Get().Translate(format));
  }
}

}  // namespace hollin
