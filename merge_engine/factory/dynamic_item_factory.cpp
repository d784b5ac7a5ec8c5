/*
 * Puts the database's configs ahead of the base factory's lookups. Both overrides fall back to the
 * base when the database is null or finds nothing, so a dynamic config hides a registry config
 * with the same key. The base's Create by id calls the virtual lookup and thus finds dynamic
 * configs too.
 */
#include "merge_engine/factory/dynamic_item_factory.h"

namespace hollin {

DynamicItemFactory::DynamicItemFactory(const std::vector<ItemConfigPtr>& registryConfigs,
                                       std::shared_ptr<const DynamicItemDatabase> database,
                                       std::vector<std::shared_ptr<ICustomPropertyInitializer>> initializers)
    : MergeItemFactory(registryConfigs, std::move(initializers)), database_(std::move(database)) {}

ItemConfigPtr DynamicItemFactory::FindConfigForTemplate(const std::string& templateId) const {
  if (database_) {
    if (ItemConfigPtr config = database_->Find(templateId)) return config;
  }
  return MergeItemFactory::FindConfigForTemplate(templateId);
}

ItemConfigPtr DynamicItemFactory::FindConfigByTypeAndTier(const std::string& family, int tier) const {
  if (database_) {
    if (ItemConfigPtr config = database_->FindByFamilyAndTier(family, tier)) return config;
  }
  return MergeItemFactory::FindConfigByTypeAndTier(family, tier);
}

}  // namespace hollin
