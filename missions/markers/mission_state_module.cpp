/*
 * Turns the item in a board slot into the view components that show its use for missions. The slot
 * flags and the item's template id go through MissionMarksFor, which makes every decision; the
 * code here only maps its result to components.
 */
#include "missions/markers/mission_state_module.h"

#include "frame/hooks/frame_hooks.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/markers/combined_consumable_component.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "merge_engine/items/merge_item.h"
#include "missions/i_mission_info_manager_hook.h"
#include "missions/markers/mission_slot_marks.h"

namespace hollin {

void MissionStateModule::CreateComponents(MergeItem* item) {
  if (item == nullptr) return;
  const ModuleItemInfo flags{isItemSelected, isLocked, isBlocked, isInBubble};
  const MissionSlotMarks marks =
      MissionMarksFor(Hook<IMissionInfoManagerHook>::Get().GetItemMissionInfo(item->TemplateId()), flags);
  // Independent of the marker below: a slot can get the background, a marker, both or neither.
  if (marks.completableBackground) {
    if (auto* background = AddComponentToResults<BackgroundComponent>()) background->SetCompletable();
  }
  switch (marks.marker) {
    case MissionMarker::None:
      break;
    case MissionMarker::Mission:
      AddComponentToResults<MissionConsumableComponent>();
      break;
    case MissionMarker::Landmark:
      AddComponentToResults<LandmarkMissionConsumableComponent>();
      break;
    case MissionMarker::CombinedMissionPriority:
      // One component class serves both combined cases, so the priority must be set on the
      // instance just added; a null result is skipped.
      if (auto* combined = AddComponentToResults<CombinedConsumableComponent>())
        combined->SetMissionPriority();
      break;
    case MissionMarker::CombinedLandmarkPriority:
      if (auto* combined = AddComponentToResults<CombinedConsumableComponent>())
        combined->SetLandmarkPriority();
      break;
  }
}

}  // namespace hollin
