/*
 * Answers mission and level questions straight from the saved JSON, without the records' typed
 * owners. Both mission lists go through RecordArray, which gives null for whatever cannot be
 * walked as a list, and then skip single bad entries with a log. Nothing is cached, so each call
 * reads the document again.
 */
#include "save/game_data/game_data_queries.h"

#include <limits>

#include "frame/log/log.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

using platform::json::Value;

// The array under `field` of the record, or null (logged when it is there but not an array).
const Value* RecordArray(const GameData& data, const char* recordKey, const char* field) {
  const Value* record = data.FindRecord(recordKey);
  if (record == nullptr || record->is_null()) return nullptr;
  if (!record->is_object()) {
    Log::Error("GameDataQueries: the record '{0}' is not an object", recordKey);
    return nullptr;
  }
  const auto it = record->find(field);
  if (it == record->end() || it->is_null()) return nullptr;
  if (!it->is_array()) {
    Log::Error("GameDataQueries: '{0}.{1}' is not a list", recordKey, field);
    return nullptr;
  }
  return &*it;
}

}  // namespace

std::vector<std::string> GameDataQueries::CompletedMissions() const {
  std::vector<std::string> ids;
  const Value* completed = RecordArray(*data_, MISSION_RECORD_KEY, "completedMissionIds");
  if (completed == nullptr) return ids;
  for (const Value& id : *completed) {
    if (id.is_string()) {
      ids.push_back(id.get<std::string>());
    } else {
      Log::Error("GameDataQueries: a completed mission id is not a text; skipped");
    }
  }
  return ids;
}

std::vector<std::string> GameDataQueries::ActiveMissions() const {
  std::vector<std::string> ids;
  const Value* entries = RecordArray(*data_, MISSION_RECORD_KEY, "missionProgressDataList");
  if (entries == nullptr) return ids;
  for (const Value& entry : *entries) {
    // Stays null for an entry that is not an object or has no text id. Past the check below the
    // entry is therefore an object, and searching it for its phase is valid.
    const Value* id = nullptr;
    if (entry.is_object()) {
      const auto found = entry.find("missionId");
      if (found != entry.end() && found->is_string()) id = &*found;
    }
    if (id == nullptr) {
      Log::Error("GameDataQueries: a mission progress entry has no mission id; skipped");
      continue;
    }
    // A missing phase is None (0), which is not Completed.
    const auto phase = entry.find("missionPhase");
    // Phase 1000 drops the entry; 999, a missing phase or one saved as text keeps it active.
    const bool completed = phase != entry.end() && phase->is_number_integer() &&
                           phase->get<int64_t>() == COMPLETED_MISSION_PHASE;
    if (!completed) ids.push_back(id->get<std::string>());
  }
  return ids;
}

int GameDataQueries::GetPlayerLevel() const {
  const Value* record = data_->FindRecord(PLAYER_LEVEL_RECORD_KEY);
  if (record == nullptr || !record->is_object()) return 0;
  const auto level = record->find("level");
  if (level == record->end() || level->is_null()) return 0;
  // Checked as 64-bit before the narrowing to int below: 2147483648 or -1 is logged and gives 0
  // instead of a wrapped level.
  if (!level->is_number_integer() || level->get<int64_t>() < 0 ||
      level->get<int64_t>() > std::numeric_limits<int>::max()) {
    Log::Error("GameDataQueries: the saved player level is not a level; using 0");
    return 0;
  }
  return level->get<int>();
}

}  // namespace hollin
