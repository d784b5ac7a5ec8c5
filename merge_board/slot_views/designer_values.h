#pragma once
// The designer values a slot view template is built with: the config asset of that type when the game's
// configs hold one, else the type's own defaults (templates built before the configs load).

#include "frame/configs/config_service.h"

namespace hollin {

template <class T>
const T& SlotViewDesignerValues() {
  static const T defaults{};
  ConfigService* configs = ConfigService::TryGet();
  if (configs == nullptr || platform::ConfigsCollection::Get().GetConfig<T>() == nullptr) return defaults;
  return configs->Load<T>();
}

}  // namespace hollin
