/*
 * Walks the default and override definition tables so that callers can list, reset or dispose what
 * they hold. The walk takes in every override table, whether or not its condition holds at the
 * moment.
 */
#include "missions/daily/daily_mission_generator_config.h"

#include <algorithm>

namespace hollin {

namespace {

void AddDefinitionsOf(const DailyMissionDefinitionTableConfig* table,
                      std::vector<DailyMissionDefinitionConfig*>& definitions) {
  if (table == nullptr || !table->missionDefinitionEntries) return;
  for (const MissionDefinitionEntry& entry : *table->missionDefinitionEntries) {
    if (entry.config == nullptr) continue;
    // Duplicates are found by pointer, not by id, and the list is shared between calls. Overrides
    // holding A, B and a default table holding B, C give A, B, C.
    if (std::find(definitions.begin(), definitions.end(), entry.config) == definitions.end())
      definitions.push_back(entry.config);
  }
}

}  // namespace

std::vector<const IMissionDefinitionTableOverrideConfig*>
DailyMissionGeneratorConfig::OverrideDefinitionTables() const {
  std::vector<const IMissionDefinitionTableOverrideConfig*> tables;
  tables.reserve(overrideDefinitionTables.size());
  // Points into overrideDefinitionTables, so the result is valid only while that vector is
  // unchanged. The caller still has to ask each table whether it matches.
  for (const auto& table : overrideDefinitionTables) tables.push_back(&table);
  return tables;
}

std::vector<DailyMissionDefinitionConfig*> DailyMissionGeneratorConfig::GetAllMissionConfigDefinitions()
    const {
  std::vector<DailyMissionDefinitionConfig*> definitions;
  for (const auto& table : overrideDefinitionTables) AddDefinitionsOf(table.overrideTableConfig, definitions);
  AddDefinitionsOf(defaultMissionDefinitionTableConfig, definitions);
  return definitions;
}

void DailyMissionGeneratorConfig::ResetOverrides() {
  // Clears the definitions only; the fields of this config keep their values.
  for (DailyMissionDefinitionConfig* definition : GetAllMissionConfigDefinitions())
    definition->ResetOverrides();
}

void DailyMissionGeneratorConfig::Dispose() {
  if (defaultMissionDefinitionTableConfig != nullptr) defaultMissionDefinitionTableConfig->Dispose();
  for (auto& table : overrideDefinitionTables) table.Dispose();
}

}  // namespace hollin
