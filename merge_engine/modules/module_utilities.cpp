/*
 * Changes slots, measures the board and reads the clock for the rule modules. The placing helpers
 * write to the inventory or the item queue, while the slot search only reads, so a module can
 * choose a slot first and have it filled later.
 */
#include "merge_engine/modules/module_utilities.h"

#include <limits>

#include "frame/time/time_provider_static.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/locked_component.h"

namespace hollin {

void ModuleUtilities::DespawnAndTransformInto(const MergeItemPtr& item, MergeEngine& engine) {
  if (item == nullptr) return;
  InventorySlotPtr slot = engine.GetInventory().GetItemSlot(item);
  if (slot == nullptr) return;
  const auto* into = item->ItemConfig()->GetCustomProperty<TransformsIntoItemProperty>();
  // A property with an empty id counts as no property, and the slot is cleared.
  if (into != nullptr && !into->transformsIntoId.empty()) {
    // An unknown id logs in the factory and leaves the slot empty: the used-up item still goes.
    slot->SetItem(engine.ItemFactory().Create(into->transformsIntoId));
  } else {
    slot->Clear();
  }
}

void ModuleUtilities::PlaceOrQueue(MergeEngine& engine, const std::string& templateId, bool locked,
                                   const InventorySlotPtr& slot) {
  MergeItemPtr item = engine.ItemFactory().Create(templateId);
  if (item == nullptr) return;
  // The lock is added before the item is handed over, so neither slot nor queue receives it
  // unlocked.
  if (locked) item->AddComponent<LockedComponent>();
  if (slot != nullptr && slot->IsAvailable()) {
    slot->SetItem(std::move(item));
  } else {
    engine.ItemQueue().Add(std::move(item));
  }
}

int ModuleUtilities::GridDistance(const Inventory& inventory, const InventorySlot& a,
                                  const InventorySlot& b) {
  auto pa = inventory.GetSlotPosition(a);
  auto pb = inventory.GetSlotPosition(b);
  int dx = pa.x - pb.x;
  int dy = pa.y - pb.y;
  // No square root is needed to compare distances. An offset of (1, 2) gives 5, so it loses to (2,
  // 0) with 4.
  return dx * dx + dy * dy;
}

InventorySlotPtr ModuleUtilities::NearestAvailableSlot(const Inventory& inventory,
                                                       const InventorySlot& origin) {
  InventorySlotPtr best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const auto& slot : inventory.Slots()) {
    if (!slot->IsAvailable()) continue;
    int distance = GridDistance(inventory, origin, *slot);
    // The strict comparison keeps the earlier slot on a tie.
    if (distance < bestDistance) {
      best = slot;
      bestDistance = distance;
    }
  }
  return best;
}

int64_t ModuleUtilities::NowUnixSeconds() {
  return TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
}

int64_t ModuleUtilities::NowUnixMilliseconds() {
  return TimeProviderStatic::Get().GetTime().ToUnixTimeMilliseconds();
}

}  // namespace hollin
