/*
 * Chooses the background and marker of an item's slot from the mission counts for that item;
 * blocked, locked, bubbled or unavailable items get the default marks.
 */
#include "missions/markers/mission_slot_marks.h"

namespace hollin {

MissionSlotMarks MissionMarksFor(const ItemMissionInfo* info, const ModuleItemInfo& item) {
  MissionSlotMarks marks;
  if (item.isBlocked || item.isLocked || item.isInBubble) return marks;
  if (info == nullptr || info->TotalAvailable <= 0) return marks;
  const std::size_t all = info->UsableByMissions.size();
  const std::size_t landmark = info->UsableByLandmarkMissions.size();
  const std::size_t completable = info->UsableByCompletableMissions.size();
  const std::size_t completableLandmark = info->UsableByCompletableLandmarkMissions.size();

  marks.completableBackground = completable > 0 || info->CompletesMergeEventObjective;
  // The event objective affects the marker only when no mission can use the item, while the
  // background above counts it either way.
  if (all == 0) {
    if (info->UsableByMergeEventObjective) marks.marker = MissionMarker::Mission;
  } else if (landmark > 0 && landmark != all) {
    // Landmarks lead only when both completable counts match and are above zero: 1 of 1 puts
    // landmarks first, 1 of 2 or 0 of 0 gives the other missions priority.
    const bool landmarkFirst = completableLandmark > 0 && completable == completableLandmark;
    marks.marker =
        landmarkFirst ? MissionMarker::CombinedLandmarkPriority : MissionMarker::CombinedMissionPriority;
  } else if (landmark == all) {
    marks.marker = MissionMarker::Landmark;
  } else {
    marks.marker = MissionMarker::Mission;
  }
  return marks;
}

}  // namespace hollin
