#include "merge_board/slot_views/slot_view_component_pool.h"

#include <typeinfo>

#include "frame/utils/injector.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

// A template parked as an inactive prefab root is what its builder makes, so a new item runs the builder
// straight under it: born inactive, with nothing to copy over and no activation to walk. The item then
// moves under the pool's root as a clone would. Any other template is cloned.
ASlotViewComponent& MakeItem(const ASlotViewComponent& prefab, platform::Transform& root) {
  platform::GameObject& original = prefab.gameObject();
  const platform::Prefab* builder = original.prefab();
  const auto& components = original.components();
  std::size_t index = 0;
  while (index < components.size() && components[index].get() != &prefab) ++index;
  if (builder != nullptr && !original.activeSelf() && index < components.size()) {
    platform::GameObject& made = *platform::Object::Instantiate(*builder, &original.transform());
    made.SetActive(false);
    made.transform().SetParent(&root, false);
    if (index < made.components().size()) {
      platform::Component& component = *made.components()[index];
      if (typeid(component) == typeid(prefab)) return dynamic_cast<ASlotViewComponent&>(component);
    }
    platform::Object::DestroyImmediate(&made);
  }
  return *platform::Object::Instantiate(prefab, &root);
}

}  // namespace

SlotViewComponentPool::SlotViewComponentPool(const ASlotViewComponent& prefab, platform::Transform& root,
                                             const Injector* injector)
    : GameObjectPool(
          1, 0, prefab, &root,
          [&prefab](platform::Transform& parent) -> ASlotViewComponent& { return MakeItem(prefab, parent); }),
      injector_(injector) {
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
