#pragma once
// What a board slot shows for the missions: the completable background when a mission that can be
// completed now (or the running merge event's finished objective) uses the item, and at most one marker
// telling which kind of mission can use it. Nothing for an item that is blocked, locked or in a bubble,
// or that no mission needs while the board holds none of it.

#include "merge_board/slot_views/i_slot_view.h"
#include "missions/item_mission_info.h"

namespace hollin {

enum class MissionMarker {
  None,
  // A normal mission, or only the merge event's objective.
  Mission,
  // Landmark missions only.
  Landmark,
  // Both kinds; the combined marker shows the mission side on top.
  CombinedMissionPriority,
  // Both kinds, and every completable mission that can use it is a landmark mission.
  CombinedLandmarkPriority,
};

struct MissionSlotMarks {
  bool completableBackground = false;
  MissionMarker marker = MissionMarker::None;

  bool operator==(const MissionSlotMarks&) const = default;
};

// `info` is the item's mission info, null when no mission needs its template.
MissionSlotMarks MissionMarksFor(const ItemMissionInfo* info, const ModuleItemInfo& item);

}  // namespace hollin
