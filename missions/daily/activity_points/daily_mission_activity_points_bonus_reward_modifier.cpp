/*
 * Puts a points activity into the daily mission definitions, then brings the running missions in
 * line with them. ModifyConfig builds one provider and one of each property and hands the same
 * objects to every definition, which keeps them until ResetOverrides.
 * NotifySystemsAboutConfigChanges has the missions built anew, because a mission's bonus is fixed
 * at the moment its saved record is converted.
 */
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_modifier.h"

#include <memory>

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "missions/citizens/citizen_config.h"
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_provider.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/i_mission.h"
#include "missions/properties/character_speech_bubble.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/service/mission_service.h"

namespace hollin {

void DailyMissionActivityPointsBonusRewardModifier::ModifyConfig(DailyMissionGeneratorConfig& config) const {
  ConfigService* configs = ConfigService::TryGet();
  if (configs == nullptr) return;
  // Stays empty without an interface config; the decoration property is added all the same.
  platform::PrefabReference deco;
  if (const InterfaceConfig* interface = ConfigService::LoadIfPresent<InterfaceConfig>())
    deco = interface->dailyMissionLiveOpsActivityCardDecoTemplate;
  // Stays null when the registry config is absent; the speech bubble is then made without a
  // speaker but keeps its texts.
  CitizenConfig* citizen = nullptr;
  if (configs->Has<CitizenRegistryConfig>(CITIZEN_REGISTRY_CONFIG_NAME)) {
    // The speech bubble holds its speaker as it holds one read from content: by a mutable pointer.
    citizen = const_cast<CitizenConfig*>(
        configs->Load<CitizenRegistryConfig>(CITIZEN_REGISTRY_CONFIG_NAME).GetById(citizenConfigId));
  }

  auto decoration = std::make_shared<MissionDecoProperties>(deco, true);
  auto texts = std::make_shared<MissionMainLocaOverrideProperty>(missionTitleLoca, missionDescriptionLoca);
  auto speech =
      std::make_shared<CharacterSpeechBubble>(citizen, characterSpeechLoca, characterSpeechCompletableLoca);
  const std::string source = name().empty() ? std::string(typeName()) : name();
  auto provider = std::make_shared<DailyMissionActivityPointsBonusRewardProvider>(pointsRounding, source);
  // Setting the provider replaces the previous one, but properties are appended: a second run
  // without ResetOverrides in between would list each of them twice.
  for (DailyMissionDefinitionConfig* definition : config.GetAllMissionConfigDefinitions()) {
    definition->SetCustomBonusRewardProvider(provider);
    definition->AddDynamicCustomProperty(decoration);
    definition->AddDynamicCustomProperty(texts);
    definition->AddDynamicCustomProperty(speech);
  }
}

void DailyMissionActivityPointsBonusRewardModifier::NotifySystemsAboutConfigChanges() const {
  MissionService* missions = MissionService::TryGet();
  if (missions == nullptr) return;
  // Must come before Refresh, so that missions made from the earlier config are dropped and not
  // kept.
  if (DailyMissionManager* daily = missions->GetDailyMissionManager())
    daily->ClearGeneratedMissionInstances();
  missions->Refresh();

  MissionInfoSceneController* screen = MissionInfoSceneController::Get();
  if (screen == nullptr || !screen->IsOpen() || screen->ActiveMission() == nullptr) return;
  // A screen showing another kind of mission is left as it is.
  if (dynamic_cast<const DailyMission*>(screen->ActiveMission().get()) == nullptr) return;
  // The rebuilt mission is a new object, so it is matched with the shown one by id, not by
  // pointer.
  const std::string id = screen->ActiveMission()->Id();
  for (const std::shared_ptr<IMission>& mission : missions->Missions()) {
    if (mission != nullptr && mission->Id() == id) {
      screen->SetMission(mission);
      return;
    }
  }
  screen->Dismiss();
}

}  // namespace hollin
