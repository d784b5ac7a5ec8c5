#include "merge_board/slot_views/slot_view_component_pool.h"

#include "frame/utils/injector.h"

namespace hollin {

SlotViewComponentPool::SlotViewComponentPool(const ASlotViewComponent& prefab, platform::Transform& root,
                                             const Injector* injector)
    : GameObjectPool(1, 0, prefab, &root), injector_(injector) {
  OnItemCreated +=
      platform::Delegate<void(ASlotViewComponent&)>::From(this, &SlotViewComponentPool::OnCreated);
}

void SlotViewComponentPool::OnCreated(ASlotViewComponent& item) {
  if (injector_ != nullptr) {
    if (auto* injectable = dynamic_cast<IInjectable*>(&item)) injector_->Inject(*injectable, true);
  }
  item.OnCreated();
  item.BindPool(*this);
}

}  // namespace hollin
