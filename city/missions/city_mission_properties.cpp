/*
 * Decides from the bookmarks hook whether a landmark mission counts as bookmarked and whether its
 * card is ignored, matching by the landmark id of its config.
 */
#include "city/missions/city_mission_properties.h"

#include <algorithm>

#include "frame/hooks/frame_hooks.h"
#include "missions/i_mission_bookmarks_hook.h"
#include "missions/model/i_mission.h"

namespace hollin {

const std::string& LandmarkMissionProperties::LandmarkId() const {
  // Static, so the returned reference stays valid when there is no config.
  static const std::string none;
  return landmarkConfig != nullptr ? landmarkConfig->landmarkId : none;
}

bool LandmarkMissionProperties::IsMissionBookmarked() const {
  const auto& bookmarks = Hook<IMissionBookmarksHook>::Get();
  if (!bookmarks.IsAvailable()) return false;
  const std::vector<std::string>& ids = bookmarks.GetBookmarkedLandmarkIds();
  return std::find(ids.begin(), ids.end(), LandmarkId()) != ids.end();
}

bool LandmarkMissionProperties::IsMissionCardIgnored(const IMission& mission) const {
  // Checked first: without bookmarks even a completable mission is ignored. With them, a
  // completable one is kept whether bookmarked or not.
  if (!Hook<IMissionBookmarksHook>::Get().IsAvailable()) return true;
  if (mission.GetMissionPhaseState() == MissionPhaseState::Completable) return false;
  return !IsMissionBookmarked();
}

}  // namespace hollin
