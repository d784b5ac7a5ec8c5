#include "merge_board/dynamic/dynamic_item_converter.h"

#include <memory>
#include <string>

#include "frame/log/log.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/sequences/item_sequence.h"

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
  if (!data.sequenceDefinition.empty()) {
    try {
      ItemSequence sequence;
      sequence.Initialize(data.sequenceDefinition);
      config->drawAmount = std::to_string(sequence.SequenceSize());
    } catch (const ItemSequenceFormatError& error) {
      Log::Error("Dynamic item '{0}' has a sequence that does not parse ({1}); it gets no draw amount",
                 data.id, std::string(error.what()));
    }
  }
  for (const DynamicItemPropertyData& record : data.itemProperties) {
    if (auto property = record.GetCustomProperty()) config->AddCustomProperty(std::move(property));
  }
  return config;
}

}  // namespace hollin
