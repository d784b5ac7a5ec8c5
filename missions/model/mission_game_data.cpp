/*
 * Looks after the saved mission record: it removes unreadable progress entries from the save data,
 * finds entries by mission id and maintains the landmark bookmarks. Bookmarks are held twice, as
 * the saved list and as a cache of plain ids, and the methods here change both together.
 */
#include "missions/model/mission_game_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "frame/log/log.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"

namespace hollin {

namespace json = platform::json;

// Works on the saved JSON, not on a loaded record. Each entry is test-read alone, so a bad one
// costs only itself.
void MissionGameData::DropUnreadableProgressEntries(GameData& data) {
  const json::Value* saved = data.FindRecord(MissionGameData::SAVE_KEY);
  if (saved == nullptr || !saved->is_object()) return;
  auto list = saved->find("missionProgressDataList");
  if (list == saved->end() || !list->is_array()) return;
  json::Value kept = json::Value::array();
  bool dropped = false;
  std::size_t index = 0;
  for (const json::Value& entry : *list) {
    try {
      (void)json::FromValue<MissionProgressData>(entry);
      kept.push_back(entry);
    } catch (const json::JsonError& error) {
      dropped = true;
      Log::Error(
          "MissionService: {0} entry {1} of missionProgressDataList does not read ({2}); it is dropped",
          MissionGameData::SAVE_KEY, index, std::string(error.what()));
    }
    ++index;
  }
  // With nothing dropped the save data is left untouched. Otherwise a copy of the whole record is
  // changed, which carries its other fields over.
  if (!dropped) return;
  json::Value record = *saved;
  record["missionProgressDataList"] = std::move(kept);
  data.SetRecord(MissionGameData::SAVE_KEY, std::move(record));
}

std::vector<std::string> MissionGameData::ActiveMissions() const {
  std::vector<std::string> ids;
  for (const MissionProgressData& entry : missionProgressDataList) {
    if (entry.missionPhase != MissionPhase::Completed) ids.push_back(entry.missionId);
  }
  return ids;
}

MissionProgressData* MissionGameData::FindProgress(const std::string& missionId) {
  for (MissionProgressData& entry : missionProgressDataList) {
    // The pointer leads into the list and is invalid once the list grows. With duplicate ids the
    // first entry wins.
    if (entry.missionId == missionId) return &entry;
  }
  return nullptr;
}

void MissionGameData::BuildBookmarkCache() {
  // A flag and not an emptiness test, so an empty list is not rebuilt on each call.
  if (bookmarkCacheBuilt_) return;
  bookmarkCacheBuilt_ = true;
  cachedBookmarkedLandmarkIds.clear();
  for (const LandmarkBookmarkData& bookmark : bookmarkedLandmarks) {
    cachedBookmarkedLandmarkIds.push_back(bookmark.landmarkId);
  }
}

const std::vector<std::string>& MissionGameData::BookmarkedLandmarkIds() {
  BuildBookmarkCache();
  return cachedBookmarkedLandmarkIds;
}

void MissionGameData::AddBookmarkedLandmarkId(const std::string& landmarkId) {
  BuildBookmarkCache();
  auto& ids = cachedBookmarkedLandmarkIds;
  // Checked before making room, so adding a known id again evicts nothing.
  if (std::find(ids.begin(), ids.end(), landmarkId) != ids.end()) return;
  // Room is made from the back: the latest bookmark goes and the older ones stay. The loop also
  // trims a saved list that is over the limit.
  while (bookmarkedLandmarks.size() >= MAX_AMOUNT_OF_BOOKMARKED_LANDMARK_MISSIONS) {
    bookmarkedLandmarks.pop_back();
    if (!ids.empty()) ids.pop_back();
  }
  bookmarkedLandmarks.emplace_back(landmarkId);
  ids.push_back(landmarkId);
}

void MissionGameData::RemoveBookmarkedLandmarkId(const std::string& landmarkId) {
  BuildBookmarkCache();
  std::erase_if(bookmarkedLandmarks,
                [&](const LandmarkBookmarkData& b) { return b.landmarkId == landmarkId; });
  std::erase(cachedBookmarkedLandmarkIds, landmarkId);
}

}  // namespace hollin
