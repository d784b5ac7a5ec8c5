/*
 * Stateless helpers that turn ids and item configs into generated records and sequence text, and
 * find the config behind a family and tier.
 */
#include "missions/daily/mission_generator_data_helper.h"

#include <memory>

#include "merge_engine/configs/scriptable_item_config.h"

namespace hollin {

// The comma goes before each item but the first, so a single item a gives "(a:1):1" and an empty
// list gives "():1". No pointer in the list may be null.
std::string MissionGeneratorDataHelper::CreateItemSequence(const std::vector<const IItemConfig*>& items) {
  std::string text = "(";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ",";
    text += items[i]->TemplateId() + ":1";
  }
  return text + "):1";
}

GeneratedMissionItemPtr MissionGeneratorDataHelper::CreateItemData(const std::string& id,
                                                                   const std::string& family,
                                                                   const std::string& sequenceDefinition) {
  auto item = std::make_shared<GeneratedMissionItemData>();
  item->id = id;
  item->family = family;
  item->sequenceDefinition = sequenceDefinition;
  return item;
}

GeneratedMissionItemAmountsData MissionGeneratorDataHelper::CreateItemAmountData(
    const std::string& id, const std::string& family, const std::string& sequenceDefinition, int amount) {
  GeneratedMissionItemAmountsData amounts;
  amounts.AddItemAmount(CreateItemData(id, family, sequenceDefinition), amount);
  return amounts;
}

// The result still belongs to the list's config, so it is valid only while something keeps that
// config alive. A config of another type is passed over even when family and tier match, and the
// search goes on.
const IItemConfig* MissionGeneratorDataHelper::FindItemConfig(const std::vector<ItemConfigPtr>& configs,
                                                              const std::string& family, int tier) {
  for (const ItemConfigPtr& config : configs) {
    if (config->Family() == family && config->Tier() == tier &&
        dynamic_cast<const ScriptableItemConfig*>(config.get()) != nullptr)
      return config.get();
  }
  return nullptr;
}

}  // namespace hollin
