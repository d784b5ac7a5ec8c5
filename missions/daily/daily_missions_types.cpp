/*
 * Ties the daily missions' classes to the string names under which the platform's registries know
 * them. One function does it all: config assets go to ConfigsCollection, while the points reward
 * and the reward box property go to the PolyRegistry of the interface each is used through. It
 * keeps no state of its own, so lookups by these names depend on it having run first.
 */
#include "missions/daily/daily_missions_types.h"

#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_modifier.h"
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"
#include "missions/daily/activity_points/daily_missions_perk.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_reward_box_custom_property.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"
#include "platform/engine/type_registry.h"

namespace hollin {

void RegisterDailyMissionsTypes() {
  using platform::ConfigsCollection;
  // The name is a literal separate from the class, so renaming the C++ class does not change the
  // registered name.
  ConfigsCollection::RegisterType<DailyMissionGeneratorConfig>("DailyMissionGeneratorConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionTableConfig>("DailyMissionDefinitionTableConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionConfig>("DailyMissionDefinitionConfig");
  ConfigsCollection::RegisterType<DailyMissionActivityPointsBonusRewardModifier>(
      "DailyMissionActivityPointsBonusRewardModifier");
  ConfigsCollection::RegisterType<DailyMissionsPerk>("DailyMissionsPerk");
  // Registered so the mission screens tell the points apart by name.
  platform::PolyRegistry<IReward>::Get().Register<DailyMissionActivityPointsReward>(
      "DailyMissionActivityPointsReward");
  // A reward box lives in the dynamic item database, which saves its properties by type name.
  platform::TypeRegistry::Register<DailyMissionRewardBoxCustomProperty>(
      "Hollin.Missions.DailyMissionRewardBoxCustomProperty", "Hollin.Missions");
  // The same property is entered a second time, here under its bare name; the dotted name belongs
  // to TypeRegistry alone.
  platform::PolyRegistry<ICustomItemProperty>::Get().Register<DailyMissionRewardBoxCustomProperty>(
      "DailyMissionRewardBoxCustomProperty");
}

}  // namespace hollin
