#pragma once
// A config asset listing item configs: {"items": [{"$asset": "wood_0"}, ...]}

#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MergeItemConfigList : public platform::ScriptableObject {
 public:
  std::vector<MergeItemConfig*> items;

  PLATFORM_RECORD(MergeItemConfigList, items)
};

}  // namespace hollin
