#pragma once
// The saved form of configs made at run time ("dynamicItemDatabaseModel" in the save document).
//
//   {"configsData": [{"id": "gift_box_3", "tier": 3, "family": "gift_box", "sequenceDefinition": "coin:3",
//     "itemProperties": [{"type": "Hollin.MergeEngine.RewardCustomProperty, Hollin.MergeEngine,
//                          Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "data": "{}"}]}]}
// A property is stored as its assembly-qualified type name and its fields as JSON text; only the
// property kinds registered with the engine can be made from it again.

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/custom_item_property.h"
#include "merge_engine/configs/item_config.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct DynamicItemPropertyData {
  std::string type;
  std::string data;

  // The property's registered type name and its JSON; a kind that is not registered throws
  // std::logic_error (it could not be read back).
  static DynamicItemPropertyData FromProperty(const ICustomItemProperty& property);
  // A new property of the named kind overwritten from `data`; null, with an error log, for a kind that
  // is not registered or data that does not read.
  std::shared_ptr<ICustomItemProperty> GetCustomProperty() const;

  platform::json::Extras extras;
  PLATFORM_RECORD(DynamicItemPropertyData, type, data, extras)
};

struct DynamicItemData {
  std::string id;
  int tier = 0;
  std::string family;
  // The tap sequence of a generator config; empty for any other config.
  std::string sequenceDefinition;
  std::vector<DynamicItemPropertyData> itemProperties;

  // The record of a config: identity, sequence, one entry per custom property in the config's order.
  static DynamicItemData FromConfig(const IItemConfig& config);

  platform::json::Extras extras;
  PLATFORM_RECORD(DynamicItemData, id, tier, family, sequenceDefinition, itemProperties, extras)
};

struct DynamicItemDatabaseModel {
  std::vector<DynamicItemData> configsData;

  platform::json::Extras extras;
  PLATFORM_RECORD(DynamicItemDatabaseModel, configsData, extras)
};

}  // namespace hollin
