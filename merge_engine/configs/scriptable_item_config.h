#pragma once
// The asset base of item configs: a config asset that carries the list of typed custom properties.
// In JSON the list is "customItemProperties": [{"$type": "RewardCustomProperty"}, ...], each element
// a kind registered with RegisterMergeEngineTypes.

#include <memory>
#include <type_traits>

#include "merge_engine/configs/item_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ScriptableItemConfig : public platform::ScriptableObject, public IItemConfig {
 public:
  const CustomItemProperties& CustomProperties() const override { return customItemProperties; }

  // Appends; the properties already there stay. A null property is ignored.
  void AddCustomProperty(std::shared_ptr<ICustomItemProperty> property);
  template <class T>
  T& AddCustomProperty() {
    static_assert(std::is_base_of_v<ICustomItemProperty, T>);
    auto property = std::make_shared<T>();
    T& ref = *property;
    AddCustomProperty(std::move(property));
    return ref;
  }

  CustomItemProperties customItemProperties;

  PLATFORM_RECORD(ScriptableItemConfig, customItemProperties)
};

}  // namespace hollin
