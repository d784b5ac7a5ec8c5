/*
 * Answers template ids from a map built on first use, in which overrides replace the listed
 * configs. Later changes to items reach the map only through ResetOverrides, which rebuilds it.
 */
#include "merge_engine/configs/merge_items_registry.h"

namespace hollin {

const std::unordered_map<std::string, ItemConfigPtr>& MergeItemsRegistry::Cache() const {
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    for (const ScriptableItemConfig* config : items) {
      // The first config listed under an id wins, and GetItems then returns it at each position
      // with that id.
      if (config != nullptr) cache_.emplace(config->TemplateId(), NonOwningConfig(config));
    }
  }
  return cache_;
}

std::vector<ItemConfigPtr> MergeItemsRegistry::GetItems() const {
  const auto& cache = Cache();
  std::vector<ItemConfigPtr> result;
  result.reserve(items.size());
  for (const ScriptableItemConfig* config : items) {
    if (config == nullptr) continue;
    auto found = cache.find(config->TemplateId());
    result.push_back(found != cache.end() ? found->second : NonOwningConfig(config));
  }
  return result;
}

ItemConfigPtr MergeItemsRegistry::GetItem(const std::string& templateId) const {
  const auto& cache = Cache();
  auto found = cache.find(templateId);
  return found == cache.end() ? nullptr : found->second;
}

void MergeItemsRegistry::OverrideConfig(const std::string& templateId, ItemConfigPtr config) {
  Cache();
  cache_[templateId] = std::move(config);
}

void MergeItemsRegistry::ResetOverrides() {
  cache_.clear();
  // Without clearing the flag, Cache would leave the map empty and GetItem would find nothing.
  cacheBuilt_ = false;
  Cache();
}

}  // namespace hollin
