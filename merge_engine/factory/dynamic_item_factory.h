#pragma once
// The item factory of the game: a template id is looked up among the dynamic configs first, then
// among the registry's configs.

#include <memory>
#include <vector>

#include "merge_engine/factory/dynamic_item_database.h"
#include "merge_engine/factory/merge_item_factory.h"

namespace hollin {

class DynamicItemFactory : public MergeItemFactory {
 public:
  DynamicItemFactory(const std::vector<ItemConfigPtr>& registryConfigs,
                     std::shared_ptr<const DynamicItemDatabase> database,
                     std::vector<std::shared_ptr<ICustomPropertyInitializer>> initializers);

  ItemConfigPtr FindConfigForTemplate(const std::string& templateId) const override;
  // Dynamic families merge like listed ones, so the next tier is looked up there first as well.
  ItemConfigPtr FindConfigByTypeAndTier(const std::string& family, int tier) const override;

 private:
  std::shared_ptr<const DynamicItemDatabase> database_;
};

}  // namespace hollin
