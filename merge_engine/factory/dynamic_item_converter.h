#pragma once
// Turns dynamic item records into configs and back (the game supplies it with its config class).

#include "merge_engine/configs/item_config.h"
#include "merge_engine/factory/dynamic_item_data.h"

namespace hollin {

class IDynamicItemConverter {
 public:
  virtual ~IDynamicItemConverter() = default;
  virtual DynamicItemData ConvertToData(const IItemConfig& config) const = 0;
  // May throw for a record that cannot make a config; the database then skips it with an error log.
  virtual ItemConfigPtr ConvertToConfig(const DynamicItemData& data) const = 0;
};

}  // namespace hollin
