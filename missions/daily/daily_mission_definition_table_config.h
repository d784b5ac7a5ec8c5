#pragma once
// Weighted tables of daily mission definitions. The default table is used unless an override table's
// condition group holds; the generator draws one definition by weight.
//
// The table check (ValidateEntries) belongs to authoring and the content test, never to the running
// game: there a broken entry is skipped or weighs nothing.

#include <optional>
#include <string>
#include <vector>

#include "conditions/group_so_matcher_data.h"
#include "frame/configs/i_disposable_config.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/i_mission_generator_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MissionDefinitionEntry : public IMissionDefinitionEntry {
 public:
  DailyMissionDefinitionConfig* config = nullptr;
  float weight = 0.42f;
  PLATFORM_RECORD(MissionDefinitionEntry, config, weight)

  IMissionDefinitionConfig* Config() const override { return config; }
  float Weight() const override { return weight; }
  void Dispose();
};

struct TableValidationResult {
  bool passed = true;
  std::string message;
};

class DailyMissionDefinitionTableConfig : public platform::ScriptableObject,
                                          public IMissionDefinitionTableConfig,
                                          public IDisposableConfig {
 public:
  // Absent until the content writes the array.
  std::optional<std::vector<MissionDefinitionEntry>> missionDefinitionEntries;
  PLATFORM_RECORD(DailyMissionDefinitionTableConfig, missionDefinitionEntries)

  std::vector<const IMissionDefinitionEntry*> MissionDefinitionEntries() const override;
  // The first failing rule: no array, an entry without config, an empty id, an id listed twice.
  TableValidationResult ValidateEntries();
  void Dispose() override;

 private:
  std::vector<std::string> cachedMissionDefinitionIds_;
};

class DailyMissionDefinitionTableOverrideConfig : public IMissionDefinitionTableOverrideConfig {
 public:
  DailyMissionDefinitionTableConfig* overrideTableConfig = nullptr;
  const GroupSOMatcherData* groupMatcher = nullptr;
  PLATFORM_RECORD(DailyMissionDefinitionTableOverrideConfig, overrideTableConfig, groupMatcher)

  const IMissionDefinitionTableConfig* OverrideTableConfig() const override { return overrideTableConfig; }
  bool Matches() const override;
  void Dispose();
};

}  // namespace hollin
