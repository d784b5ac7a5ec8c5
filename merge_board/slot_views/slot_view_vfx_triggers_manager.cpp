/*
 * Queues a trigger after scanning for its dynamic type; a null is ignored, and a rejected trigger
 * is destroyed on return because Add owns it.
 */
#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"

#include <typeinfo>

namespace hollin {

void SlotViewVfxTriggersManager::Add(std::unique_ptr<ISlotViewVfxTrigger> trigger) {
  if (!trigger) return;
  const ISlotViewVfxTrigger& added = *trigger;
  for (const auto& queued : vfxTriggers_) {
    const ISlotViewVfxTrigger& each = *queued;
    if (typeid(each) == typeid(added)) return;
  }
  vfxTriggers_.push_back(std::move(trigger));
}

}  // namespace hollin
