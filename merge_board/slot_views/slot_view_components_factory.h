#pragma once
// Lends slot view components from one pool per component type, made on first use from the template the
// config names for the type. A type without a template is logged on every request and gets none: no pool
// is stored for it, so nothing half-made is ever handed out. Dispose takes every lent component back
// (without OnDespawn) and destroys the pools with everything under them.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/slot_view_component_pool.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace hollin {

class Injector;
class SlotViewComponentsConfig;

inline constexpr const char* SLOT_VIEW_COMPONENT_NOT_ASSIGNED_MESSAGE =
    "SlotView component of type {0} is not assigned to configuration.";

class ISlotViewComponentsFactory {
 public:
  virtual ~ISlotViewComponentsFactory() = default;
  // A component of exactly `type`, taken from its pool; null when there is none to take.
  virtual ASlotViewComponent* Create(const std::type_info& type) = 0;
  template <class T>
  T* Create() {
    return static_cast<T*>(Create(typeid(T)));
  }
};

class SlotViewComponentsFactory : public ISlotViewComponentsFactory {
 public:
  // The component types the board's modules ask for.
  static const std::vector<std::string>& ComponentTypes();

  SlotViewComponentsFactory(const SlotViewComponentsConfig& config, platform::Transform& poolsRoot,
                            const Injector* injector = nullptr);
  SlotViewComponentsFactory(const SlotViewComponentsFactory&) = delete;
  SlotViewComponentsFactory& operator=(const SlotViewComponentsFactory&) = delete;

  // The owner disposes the factory while the board's objects still exist.
  // Logs every component type of ComponentTypes that the config has no template for.
  void Init();

  using ISlotViewComponentsFactory::Create;
  ASlotViewComponent* Create(const std::type_info& type) override;
  void Dispose();

  // The pool of the type, or null before its first use.
  SlotViewComponentPool* FindPool(const std::type_info& type) const;

 private:
  SlotViewComponentPool* CreatePool(const std::type_info& type);

  const SlotViewComponentsConfig* componentsConfig_;
  platform::Transform* poolsRoot_;
  const Injector* injector_;
  struct PoolEntry {
    std::unique_ptr<SlotViewComponentPool> pool;
    platform::Ptr<platform::GameObject> root;
  };
  std::unordered_map<std::type_index, PoolEntry> pools_;
};

}  // namespace hollin
