#include "missions/daily/daily_missions_types.h"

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
  ConfigsCollection::RegisterType<DailyMissionGeneratorConfig>("DailyMissionGeneratorConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionTableConfig>("DailyMissionDefinitionTableConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionConfig>("DailyMissionDefinitionConfig");
  // A reward box lives in the dynamic item database, which saves its properties by type name.
  platform::TypeRegistry::Register<DailyMissionRewardBoxCustomProperty>(
      "Hollin.Missions.DailyMissionRewardBoxCustomProperty", "Hollin.Missions");
  platform::PolyRegistry<ICustomItemProperty>::Get().Register<DailyMissionRewardBoxCustomProperty>(
      "DailyMissionRewardBoxCustomProperty");
}

}  // namespace hollin
