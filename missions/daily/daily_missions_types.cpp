#include "missions/daily/daily_missions_types.h"

#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"

namespace hollin {

void RegisterDailyMissionsTypes() {
  using platform::ConfigsCollection;
  ConfigsCollection::RegisterType<DailyMissionGeneratorConfig>("DailyMissionGeneratorConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionTableConfig>("DailyMissionDefinitionTableConfig");
  ConfigsCollection::RegisterType<DailyMissionDefinitionConfig>("DailyMissionDefinitionConfig");
}

}  // namespace hollin
