#pragma once
// The generator shows the haunted face and shadow while a charge is ready: the passive one when
// `applyToAutoGenerator`, else the active one.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class HauntedGeneratorVisualProperty : public IVisualCustomItemProperty {
 public:
  bool applyToAutoGenerator = false;

  PLATFORM_RECORD(HauntedGeneratorVisualProperty, applyToAutoGenerator)
};

}  // namespace hollin
