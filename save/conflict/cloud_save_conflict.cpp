/*
 * Weighs a cloud save against the local one, turns the cloud text into a document and remembers an
 * unsettled conflict between runs. The methods are static and keep nothing in memory: the open
 * conflict lives in two preference entries, the losing document in one file beside the save. A
 * check reads the document first, then compares it, and marks the conflict open before the dialog
 * appears; the mark is cleared once the conflict is settled.
 */
#include "save/conflict/cloud_save_conflict.h"

#include <tuple>

#include "frame/log/log.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/json.h"
#include "platform/engine/player_prefs.h"
#include "save/game_data/game_data_queries.h"
#include "save/game_data/game_state_files.h"

namespace hollin {
namespace {

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

CloudSaveConflictFacts CloudSaveConflict::Compare(const GameData& local, int64_t localSavedAt,
                                                  const GameData& cloud,
                                                  const std::optional<std::string>& localUserId,
                                                  const std::optional<std::string>& cloudUserId) {
  CloudSaveConflictFacts facts;
  // Strictly later: with a local time of 100, a cloud time of 100 is not newer and 101 is.
  facts.newer = cloud.lastRecordedUtcTime > localSavedAt;
  const auto progress = [](const GameData& data) {
    return std::make_tuple(GameDataQueries(data).GetPlayerLevel(), SavedXp(data));
  };
  // Tuples compare level first and experience only on a tie: cloud (5, 10) beats local (4, 900),
  // while equal pairs give false.
  facts.moreXp = progress(cloud) > progress(local);
  // A cloud copy without a device id proves nothing, but a named one differs from a local save
  // whose id is empty.
  facts.anotherDevice = !cloud.deviceId.empty() && cloud.deviceId != local.deviceId;
  facts.anotherPlayer = localUserId && cloudUserId && *localUserId != *cloudUserId;
  return facts;
}

std::optional<GameData> CloudSaveConflict::ReadCloudDocument(const std::string& json) {
  // The cloud keeps no checksum of its own: the version rules and the migration still apply.
  ReadGameDataResult result = ParseUnsignedGameDataJson(json);
  switch (result.status) {
    case ReadGameDataStatus::Success:
      return std::move(result.data);
    case ReadGameDataStatus::VersionToHigh:
      Log::Error("The cloud save was written by a newer version of the game; it is not offered");
      return std::nullopt;
    case ReadGameDataStatus::Failure:
      break;
  }
  Log::Error("The cloud save could not be read; it is not offered");
  return std::nullopt;
}

int64_t CloudSaveConflict::SavedXp(const GameData& data) {
  const platform::json::Value* record = data.FindRecord(CURRENCY_RECORD_KEY);
  if (record == nullptr || !record->is_object()) return 0;
  const auto currencies = record->find("currencies");
  if (currencies == record->end() || !currencies->is_array()) return 0;
  for (const platform::json::Value& entry : *currencies) {
    // An Xp entry without a numeric value does not end the search; the first one that has a number
    // wins.
    if (!entry.is_object() || entry.value("id", std::string()) != XP_CURRENCY_ID) continue;
    const auto value = entry.find("value");
    if (value != entry.end() && value->is_number()) return value->get<int64_t>();
  }
  return 0;
}

std::optional<OpenCloudSaveConflict> CloudSaveConflict::FindOpen() {
  std::string documentId = platform::PlayerPrefs::GetString(OPEN_CONFLICT_PREF);
  // An empty id means no open conflict, so a conflict marked with an empty id would not be found
  // again.
  if (documentId.empty()) return std::nullopt;
  return OpenCloudSaveConflict{std::move(documentId),
                               platform::PlayerPrefs::GetInt(OFFER_CLOUD_FIRST_PREF) != 0};
}

// There is one slot: marking another conflict overwrites the one before.
void CloudSaveConflict::MarkOpen(const OpenCloudSaveConflict& conflict) {
  platform::PlayerPrefs::SetString(OPEN_CONFLICT_PREF, conflict.documentId);
  platform::PlayerPrefs::SetInt(OFFER_CLOUD_FIRST_PREF, conflict.offerCloudFirst ? 1 : 0);
  platform::PlayerPrefs::Save();
}

void CloudSaveConflict::ClearOpen() {
  if (!platform::PlayerPrefs::HasKey(OPEN_CONFLICT_PREF)) return;
  platform::PlayerPrefs::DeleteKey(OPEN_CONFLICT_PREF);
  platform::PlayerPrefs::DeleteKey(OFFER_CLOUD_FIRST_PREF);
  platform::PlayerPrefs::Save();
}

std::string CloudSaveConflict::KeepReplaced(const std::filesystem::path& mainSave, const GameData& loser) {
  std::filesystem::path kept = mainSave;
  // Appends to the file name itself, so "game.json" becomes "game.json.replaced"; the / operator
  // would make it a path below the save.
  kept += REPLACED_SUFFIX;
  return platform::WriteFileAtomically(kept, loser.ToJson());
}

ITrackingHook::Parameters CloudSaveConflict::ConflictParameters(
    const CloudSaveConflictFacts& facts, const std::optional<std::string>& deviceUserId,
    const std::optional<std::string>& serverUserId) {
  // An unknown user id is sent as empty text, so the event has the same six keys each time.
  return {{"anothersavedata", BoolText(facts.anotherPlayer)},
          {"newer", BoolText(facts.newer)},
          {"morexp", BoolText(facts.moreXp)},
          {"anotherdevice", BoolText(facts.anotherDevice)},
          {"playeridondevice", deviceUserId.value_or("")},
          {"playeridonserver", serverUserId.value_or("")}};
}

}  // namespace hollin
