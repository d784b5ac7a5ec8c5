/*
 * Each public filter hands a predicate to Where, which scans the list once and keeps its order.
 * The results are plain pointers to configs owned through the list's entries, so they hold only as
 * long as something keeps those configs alive.
 */
#include "merge_board/items/item_config_extensions.h"

#include <functional>

namespace hollin {

namespace {

std::vector<const MergeItemConfig*> Where(const std::vector<ItemConfigPtr>& configs,
                                          const std::function<bool(const MergeItemConfig&)>& keep) {
  std::vector<const MergeItemConfig*> result;
  for (const ItemConfigPtr& config : configs) {
    // A null entry fails the cast just like a config of another type, so keep is called only with
    // a real MergeItemConfig.
    const auto* typed = dynamic_cast<const MergeItemConfig*>(config.get());
    if (typed != nullptr && keep(*typed)) result.push_back(typed);
  }
  return result;
}

}  // namespace

std::vector<const MergeItemConfig*> ItemConfigExtensions::OfFamily(const std::vector<ItemConfigPtr>& configs,
                                                                   const std::string& family) {
  return Where(configs, [&](const MergeItemConfig& config) { return config.family == family; });
}

std::vector<const MergeItemConfig*> ItemConfigExtensions::OfTier(const std::vector<ItemConfigPtr>& configs,
                                                                 int tier) {
  return Where(configs, [&](const MergeItemConfig& config) { return config.tier == tier; });
}

const MergeItemConfig* ItemConfigExtensions::FirstOf(const std::vector<ItemConfigPtr>& configs,
                                                     const std::string& family, int tier) {
  // The whole list is filtered before the first match is taken. If two configs share family and
  // tier, the one earlier in the list is returned.
  auto found = Where(
      configs, [&](const MergeItemConfig& config) { return config.family == family && config.tier == tier; });
  return found.empty() ? nullptr : found.front();
}

}  // namespace hollin
