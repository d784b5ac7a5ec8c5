#include "missions/model/mission_game_data.h"

#include <algorithm>

namespace hollin {

std::vector<std::string> MissionGameData::ActiveMissions() const {
  std::vector<std::string> ids;
  for (const MissionProgressData& entry : missionProgressDataList) {
    if (entry.missionPhase != MissionPhase::Completed) ids.push_back(entry.missionId);
  }
  return ids;
}

MissionProgressData* MissionGameData::FindProgress(const std::string& missionId) {
  for (MissionProgressData& entry : missionProgressDataList) {
    if (entry.missionId == missionId) return &entry;
  }
  return nullptr;
}

void MissionGameData::BuildBookmarkCache() {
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
  if (std::find(ids.begin(), ids.end(), landmarkId) != ids.end()) return;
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
