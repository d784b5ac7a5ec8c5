#pragma once
// A generator that produces by itself whenever its cooldown allows.

#include "merge_engine/cooldowns/cooldown_data.h"
#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class AutoGeneratorComponent : public AMergeItemComponent<AutoGeneratorComponent> {
 public:
  CooldownData cooldownData;

  PLATFORM_RECORD(AutoGeneratorComponent, cooldownData)
};

}  // namespace hollin
