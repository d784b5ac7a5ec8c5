/*
 * Indexes configs by id and by family and tier, and makes items from them. Create by id resolves
 * the config through the virtual lookup, then hands it to Create by config, which runs the
 * matching property initializers before the item is built. Initializers are kept apart from the
 * lookups, so SetItemConfigs leaves them in place.
 */
#include "merge_engine/factory/merge_item_factory.h"

#include <typeindex>

#include "frame/log/log.h"

namespace hollin {

MergeItemFactory::MergeItemFactory(const std::vector<ItemConfigPtr>& configs,
                                   std::vector<std::shared_ptr<ICustomPropertyInitializer>> initializers)
    : initializers_(std::move(initializers)) {
  // During construction this runs the version of this class, even if a derived class overrides it.
  SetItemConfigs(configs);
}

ItemConfigPtr MergeItemFactory::FindConfigForTemplate(const std::string& templateId) const {
  auto found = byTemplate_.find(templateId);
  return found == byTemplate_.end() ? nullptr : found->second;
}

ItemConfigPtr MergeItemFactory::FindConfigByTypeAndTier(const std::string& family, int tier) const {
  auto found = byFamilyAndTier_.find({family, tier});
  return found == byFamilyAndTier_.end() ? nullptr : found->second;
}

MergeItemPtr MergeItemFactory::Create(const std::string& templateId) {
  ItemConfigPtr config = FindConfigForTemplate(templateId);
  if (!config) {
    Log::Error("Can't create a merge item: no config for template id '" + templateId + "'");
    return nullptr;
  }
  return Create(std::move(config));
}

MergeItemPtr MergeItemFactory::Create(ItemConfigPtr config) {
  if (!config) {
    Log::Error("Can't create a merge item without a config");
    return nullptr;
  }
  for (const auto& property : config->CustomProperties()) {
    if (!property) continue;
    // typeid of the object gives its actual class, and the match is exact: an initializer for a
    // base class does not run for a derived property. Initializers of the same type all run, in
    // the order they were added.
    const std::type_index type(typeid(*property));
    for (const auto& initializer : initializers_) {
      if (initializer->PropertyType() == type) initializer->Init(*property);
    }
  }
  return std::make_shared<MergeItem>(std::move(config));
}

void MergeItemFactory::SetItemConfigs(const std::vector<ItemConfigPtr>& configs) {
  byTemplate_.clear();
  byFamilyAndTier_.clear();
  for (const auto& config : configs) {
    if (!config) continue;
    // emplace leaves an existing entry alone. The two lookups are filled independently, so a
    // config with a repeated id but a new family and tier is still found by the latter.
    byTemplate_.emplace(config->TemplateId(), config);
    byFamilyAndTier_.emplace(std::make_pair(config->Family(), config->Tier()), config);
  }
}

void MergeItemFactory::AddPropertyInitializer(std::shared_ptr<ICustomPropertyInitializer> initializer) {
  if (initializer) initializers_.push_back(std::move(initializer));
}

}  // namespace hollin
