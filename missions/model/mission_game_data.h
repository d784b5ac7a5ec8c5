#pragma once
// The player's saved mission record ("missionGameData"): the completed ids in completion order, one
// progress entry per active graph or story mission, and the bookmarked landmark (at most one). The
// bookmarked ids are a run-time cache, never saved.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "city/missions/landmark_bookmark_data.h"
#include "missions/model/mission_phase.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GameData;

class MissionProgressData {
 public:
  MissionProgressData() = default;
  explicit MissionProgressData(std::string id) : missionId(std::move(id)) {}

  int64_t TimeObjectiveStartedTimeInSeconds() const { return timeObjectiveStartedTimeInSeconds; }
  void SetTimeObjectiveStartedTimeInSeconds(int64_t value) { timeObjectiveStartedTimeInSeconds = value; }
  int64_t WaitingObjectiveStartedTimeInSeconds() const { return waitingObjectiveStartedTimeInSeconds; }
  void SetWaitingObjectiveStartedTimeInSeconds(int64_t value) {
    waitingObjectiveStartedTimeInSeconds = value;
  }
  hollin::MissionPhase MissionPhase() const { return missionPhase; }
  void SetMissionPhase(hollin::MissionPhase value) { missionPhase = value; }

  std::string missionId;
  int64_t timeObjectiveStartedTimeInSeconds = 0;
  int64_t waitingObjectiveStartedTimeInSeconds = 0;
  hollin::MissionPhase missionPhase = MissionPhase::None;
  platform::json::Extras extras;

  PLATFORM_RECORD(MissionProgressData, missionId, timeObjectiveStartedTimeInSeconds,
                  waitingObjectiveStartedTimeInSeconds, missionPhase, extras)
};

class MissionGameData {
 public:
  static constexpr const char* SAVE_KEY = "missionGameData";
  static constexpr std::size_t MAX_AMOUNT_OF_BOOKMARKED_LANDMARK_MISSIONS = 1;

  // One saved progress entry that does not read costs only itself: it is dropped from the document's
  // record (logged) before the record is bound; a record that does not read at all is left to the
  // typed records, which set it aside.
  static void DropUnreadableProgressEntries(GameData& data);

  std::vector<std::string>& CompletedMissionIds() { return completedMissionIds; }
  std::vector<MissionProgressData>& MissionProgressDataList() { return missionProgressDataList; }
  // The ids of the entries not Completed, in list order.
  std::vector<std::string> ActiveMissions() const;
  // The first entry with the id, or null. Entries move when the list changes: look them up again.
  MissionProgressData* FindProgress(const std::string& missionId);
  const std::vector<std::string>& BookmarkedLandmarkIds();
  // A new bookmark replaces the old one.
  void AddBookmarkedLandmarkId(const std::string& landmarkId);
  void RemoveBookmarkedLandmarkId(const std::string& landmarkId);

  std::vector<std::string> completedMissionIds;
  std::vector<MissionProgressData> missionProgressDataList;
  std::vector<LandmarkBookmarkData> bookmarkedLandmarks;
  platform::json::Extras extras;

  PLATFORM_RECORD(MissionGameData, completedMissionIds, missionProgressDataList, bookmarkedLandmarks, extras)

 private:
  void BuildBookmarkCache();

  std::vector<std::string> cachedBookmarkedLandmarkIds;
  bool bookmarkCacheBuilt_ = false;
};

}  // namespace hollin
