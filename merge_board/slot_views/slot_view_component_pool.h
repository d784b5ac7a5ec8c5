#pragma once
// The pool of one slot view component template: grows one at a time, starts empty and never shrinks
// while the board lives. A new instance is named "PooledItem-" + the template's name and parked under the
// pool's root; then it is injected (when an injector is given), told OnCreated, bound to the pool and told
// OnDespawn. A lent component stays under the root until its collection binds it to a slot.

#include "frame/pools/game_object_pool.h"
#include "merge_board/slot_views/a_slot_view_component.h"

namespace hollin {

class Injector;

class SlotViewComponentPool : public GameObjectPool<ASlotViewComponent> {
 public:
  SlotViewComponentPool(const ASlotViewComponent& prefab, platform::Transform& root,
                        const Injector* injector = nullptr);

  ASlotViewComponent& SpawnItem() { return GameObjectPool::SpawnItem(&Parent()); }

 private:
  void OnCreated(ASlotViewComponent& item);

  const Injector* injector_;
};

}  // namespace hollin
