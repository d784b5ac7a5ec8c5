/*
 * Translates between saved item records and item configs. The record type reads a config by
 * itself, while the way back fills a new config field by field.
 */
#include "merge_board/dynamic/dynamic_item_converter.h"

#include <memory>
#include <string>

#include "merge_board/dynamic/one_pass_draw_amount.h"
#include "merge_engine/configs/merge_item_config.h"

namespace hollin {

DynamicItemData DynamicItemConverter::ConvertToData(const IItemConfig& config) const {
  return DynamicItemData::FromConfig(config);
}

ItemConfigPtr DynamicItemConverter::ConvertToConfig(const DynamicItemData& data) const {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = data.id;
  config->tier = data.tier;
  config->family = data.family;
  config->sequenceDefinition = data.sequenceDefinition;
  // Worked out from the sequence each time, not read from the record.
  config->drawAmount = OnePassDrawAmount(data.id, data.sequenceDefinition);
  for (const DynamicItemPropertyData& record : data.itemProperties) {
    // A record that yields no property is left out, and the rest of the item is still built.
    if (auto property = record.GetCustomProperty()) config->AddCustomProperty(std::move(property));
  }
  return config;
}

}  // namespace hollin
