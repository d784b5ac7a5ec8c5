#pragma once
// Flights of new items into their slots on the board on screen. Each does nothing when the slot has no
// live view (the callback is not called then).

#include <functional>

#include "merge_engine/board/inventory_slot.h"
#include "platform/engine/math/vector3.h"

namespace hollin {

class MergeSceneController;
class MergeSceneView;

class MergeSceneHelpers {
 public:
  MergeSceneHelpers(MergeSceneController& controller, MergeSceneView* view)
      : controller_(&controller), view_(view) {}

  // From the spawning slot's view to the target slot.
  void DoSpawnAnimation(const InventorySlotPtr& spawningSlot, const InventorySlotPtr& targetSlot,
                        std::function<void()> onComplete = nullptr) const;
  // The flight lasts between the configured shortest and longest time, by distance; at its end the
  // item is back on the regular layer, wobbles and its components update at once.
  void DoSpawnAnimation(platform::Vector3 from, const InventorySlotPtr& targetSlot,
                        std::function<void()> onComplete = nullptr) const;
  void DoSpawnWithoutAnimation(const InventorySlotPtr& targetSlot,
                               std::function<void()> onComplete = nullptr) const;
  // The flight time for a flight of that length.
  float SpawnDuration(float distance) const;

 private:
  MergeSceneController* controller_;
  MergeSceneView* view_;
};

}  // namespace hollin
