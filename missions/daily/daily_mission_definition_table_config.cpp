/*
 * Lists and checks the entries of a mission definition table, and decides whether an override
 * table applies. An absent entry array reads as an empty list, while the check reports it as a
 * failure. Dispose passes from override to table to entry to definition config, and a null link
 * ends it there.
 */
#include "missions/daily/daily_mission_definition_table_config.h"

#include <algorithm>
#include <cctype>

#include "conditions/group_so_matcher.h"
#include "conditions/group_so_matcher_data.h"

namespace hollin {

void MissionDefinitionEntry::Dispose() {
  if (config != nullptr) config->Dispose();
}

std::vector<const IMissionDefinitionEntry*> DailyMissionDefinitionTableConfig::MissionDefinitionEntries()
    const {
  std::vector<const IMissionDefinitionEntry*> entries;
  if (!missionDefinitionEntries) return entries;
  entries.reserve(missionDefinitionEntries->size());
  // The pointers lead into the table's own vector, so they hold only until that vector is resized
  // or replaced.
  for (const MissionDefinitionEntry& entry : *missionDefinitionEntries) entries.push_back(&entry);
  return entries;
}

TableValidationResult DailyMissionDefinitionTableConfig::ValidateEntries() {
  if (!missionDefinitionEntries) return {false, "missionDefinitionEntries not defined!"};
  // Emptied before each run, or a second check would report the table's own ids as duplicates.
  cachedMissionDefinitionIds_.clear();
  for (const MissionDefinitionEntry& entry : *missionDefinitionEntries) {
    if (entry.config == nullptr) return {false, "A mission definition entry has null config!"};
    const std::string& id = entry.config->id;
    // all_of is true for an empty range, so an empty id counts as blank just like one made of
    // spaces.
    const bool blank =
        std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
      return {false,
              "Config with empty id found in mission configs: " + id + ". File: " + entry.config->name()};
    if (std::find(cachedMissionDefinitionIds_.begin(), cachedMissionDefinitionIds_.end(), id) !=
        cachedMissionDefinitionIds_.end())
      return {false, "Id duplicate found in mission configs: " + id + ". File: " + entry.config->name()};
    cachedMissionDefinitionIds_.push_back(id);
  }
  return {};
}

void DailyMissionDefinitionTableConfig::Dispose() {
  if (!missionDefinitionEntries) return;
  for (MissionDefinitionEntry& entry : *missionDefinitionEntries) entry.Dispose();
}

bool DailyMissionDefinitionTableOverrideConfig::Matches() const {
  // An override without a matcher never applies.
  if (groupMatcher == nullptr) return false;
  // A fresh group each time: it evaluates now (with the remote set when there is one) and watches nothing.
  GroupSOMatcher group(groupMatcher);
  return group.Matches();
}

void DailyMissionDefinitionTableOverrideConfig::Dispose() {
  if (overrideTableConfig != nullptr) overrideTableConfig->Dispose();
}

}  // namespace hollin
