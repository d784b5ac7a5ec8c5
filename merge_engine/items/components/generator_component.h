#pragma once
// A tap generator: where it is in its output sequence and its cooldown progress.

#include "merge_engine/cooldowns/cooldown_data.h"
#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GeneratorComponent : public AMergeItemComponent<GeneratorComponent> {
 public:
  // Draws taken so far; the position in the output sequence's pass.
  int index = 0;
  CooldownData cooldownData;

  PLATFORM_RECORD(GeneratorComponent, index, cooldownData)
};

}  // namespace hollin
