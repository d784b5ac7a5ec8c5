/*
 * Builds merge item configs in code and lists them in a registry that tests hand to the balance
 * tools. Tap and Auto go through Item and then fill in the sequence field that makes the item a
 * generator. The configs belong to this object while the registry holds plain pointers to them, so
 * the object has to outlive whatever uses the registry.
 */
#pragma once
// An item registry built in code for the balance tools' tests: plain items and generators by id.

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"

namespace hollin::testing {

class TestItemRegistry {
 public:
  MergeItemConfig& Item(const std::string& id, const std::string& family, int tier) {
    // Each config has its own allocation, so returned references and registry pointers stay valid
    // when the vector grows.
    auto& config = *items_.emplace_back(std::make_unique<MergeItemConfig>());
    config.id = id;
    config.family = family;
    config.tier = tier;
    registry.items.push_back(&config);
    return config;
  }
  MergeItemConfig& Tap(const std::string& id, const std::string& family, int tier,
                       const std::string& sequence, const std::string& drawAmount = "") {
    MergeItemConfig& config = Item(id, family, tier);
    config.sequenceDefinition = sequence;
    config.drawAmount = drawAmount;
    return config;
  }
  MergeItemConfig& Auto(const std::string& id, const std::string& family, int tier,
                        const std::string& sequence) {
    MergeItemConfig& config = Item(id, family, tier);
    config.autoGeneratorSequenceDefinition = sequence;
    return config;
  }
  // Null for an id never added.
  MergeItemConfig* Find(const std::string& id) const {
    // Adding does not check for duplicate ids; the first one added wins here.
    for (const auto& item : items_) {
      if (item->id == id) return item.get();
    }
    return nullptr;
  }

  MergeItemsRegistry registry;

 private:
  std::vector<std::unique_ptr<MergeItemConfig>> items_;
};

}  // namespace hollin::testing
