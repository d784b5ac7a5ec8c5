#pragma once
// Makes items from configs, found by template id or by family and tier.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "merge_engine/factory/custom_property_initializer.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class IMergeItemFactory {
 public:
  virtual ~IMergeItemFactory() = default;

  // Null when no config has the id.
  virtual ItemConfigPtr FindConfigForTemplate(const std::string& templateId) const = 0;
  virtual ItemConfigPtr FindConfigByTypeAndTier(const std::string& family, int tier) const = 0;
  // A new item with a new uid; null (and an error log) for an unknown id.
  virtual MergeItemPtr Create(const std::string& templateId) = 0;
  virtual MergeItemPtr Create(ItemConfigPtr config) = 0;
  // Drops the lookups and rebuilds them from these configs; for a repeated id or family and tier the
  // first config counts.
  virtual void SetItemConfigs(const std::vector<ItemConfigPtr>& configs) = 0;
};

class MergeItemFactory : public IMergeItemFactory {
 public:
  MergeItemFactory() = default;
  MergeItemFactory(const std::vector<ItemConfigPtr>& configs,
                   std::vector<std::shared_ptr<ICustomPropertyInitializer>> initializers);

  ItemConfigPtr FindConfigForTemplate(const std::string& templateId) const override;
  ItemConfigPtr FindConfigByTypeAndTier(const std::string& family, int tier) const override;
  MergeItemPtr Create(const std::string& templateId) override;
  MergeItemPtr Create(ItemConfigPtr config) override;
  void SetItemConfigs(const std::vector<ItemConfigPtr>& configs) override;

  void AddPropertyInitializer(std::shared_ptr<ICustomPropertyInitializer> initializer);

 private:
  std::unordered_map<std::string, ItemConfigPtr> byTemplate_;
  std::map<std::pair<std::string, int>, ItemConfigPtr> byFamilyAndTier_;
  std::vector<std::shared_ptr<ICustomPropertyInitializer>> initializers_;
};

}  // namespace hollin
