// Which mission marks a board slot shows for its item's mission info.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "missions/markers/mission_slot_marks.h"

namespace hollin {
namespace {

using Marker = MissionMarker;

// The cases fill this struct by position, so the field order is part of the table: values five to
// seven are eventUses, eventCompletes and available. Landmark ids are listed in missions as well,
// as in {{"m", "l"}, {"l"}, {}, {}}, where "l" is the landmark mission.
struct Needs {
  std::set<std::string> missions, landmarks, completable, completableLandmarks;
  bool eventUses = false, eventCompletes = false;
  // Defaults to 1 so that a case speaks of availability just when it is the point; with 0 no mark
  // is expected, even though a mission can use the item.
  int available = 1;
};

ItemMissionInfo InfoOf(const Needs& needs) {
  ItemMissionInfo info;
  info.TotalAvailable = needs.available;
  info.UsableByMissions = needs.missions;
  info.UsableByLandmarkMissions = needs.landmarks;
  info.UsableByCompletableMissions = needs.completable;
  info.UsableByCompletableLandmarkMissions = needs.completableLandmarks;
  info.UsableByMergeEventObjective = needs.eventUses;
  info.CompletesMergeEventObjective = needs.eventCompletes;
  return info;
}

TEST(MissionSlotMarks, EachKindOfNeedShowsItsMarker) {
  const ModuleItemInfo plain;
  struct Case {
    const char* name;
    Needs needs;
    ModuleItemInfo item;
    MissionSlotMarks marks;
  };
  // The bool in the marks says that the item completes something. For a combined marker,
  // completability decides the priority: with "l" alone completable the landmark leads, while with
  // both or neither completable the normal mission does. The merge event counts as a normal
  // mission.
  const Case cases[] = {
      {"a normal mission", {{"m"}, {}, {}, {}}, plain, {false, Marker::Mission}},
      {"a normal mission it completes", {{"m"}, {}, {"m"}, {}}, plain, {true, Marker::Mission}},
      {"a normal and a landmark mission",
       {{"m", "l"}, {"l"}, {}, {}},
       plain,
       {false, Marker::CombinedMissionPriority}},
      {"both completable",
       {{"m", "l"}, {"l"}, {"m", "l"}, {"l"}},
       plain,
       {true, Marker::CombinedMissionPriority}},
      {"only the landmark completable",
       {{"m", "l"}, {"l"}, {"l"}, {"l"}},
       plain,
       {true, Marker::CombinedLandmarkPriority}},
      {"landmark missions only", {{"l", "k"}, {"l", "k"}, {}, {}}, plain, {false, Marker::Landmark}},
      {"the merge event only", {{}, {}, {}, {}, true}, plain, {false, Marker::Mission}},
      {"the merge event's finished objective", {{}, {}, {}, {}, true, true}, plain, {true, Marker::Mission}},
      {"none of it on the board", {{"m"}, {}, {}, {}, false, false, 0}, plain, {}},
      {"in a bubble", {{"m"}, {}, {"m"}, {}}, {false, false, false, true}, {}},
      {"locked", {{"m"}, {}, {"m"}, {}}, {false, true, false, false}, {}},
      {"blocked", {{"m"}, {}, {"m"}, {}}, {false, false, true, false}, {}},
  };
  for (const Case& c : cases) {
    const ItemMissionInfo info = InfoOf(c.needs);
    EXPECT_EQ(MissionMarksFor(&info, c.item), c.marks) << c.name;
  }
  // A null info is valid input and gives the same default marks as a locked or blocked item.
  EXPECT_EQ(MissionMarksFor(nullptr, plain), MissionSlotMarks{}) << "no mission needs it";
}

}  // namespace
}  // namespace hollin
