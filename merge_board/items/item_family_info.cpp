/*
 * Build makes one pass to collect the members and their totals, then a separate search for the
 * cross merge target. The search covers all configs, because the target may belong to another
 * family and stand anywhere in the list.
 */
#include "merge_board/items/item_family_info.h"

#include <algorithm>

#include "frame/log/log.h"

namespace hollin {

ItemFamilyInfo ItemFamilyInfo::Build(const std::string& family,
                                     const std::vector<MergeItemConfigPtr>& allConfigs) {
  ItemFamilyInfo info;
  info.Name = family;
  const std::string* crossId = nullptr;
  for (const MergeItemConfigPtr& config : allConfigs) {
    // Entries are dereferenced unchecked, so the list must hold no null pointers.
    if (config->family != family) continue;
    info.ItemConfigs.push_back(config);
    info.MaxTier = std::max(info.MaxTier, config->tier);
    info.HasGenerators = info.HasGenerators || config->IsGenerator();
    info.HasBoosters = info.HasBoosters || config->IsBooster();
    // Points into the config's own string, which the caller's list keeps alive. Later members
    // overwrite earlier ones.
    if (!config->crossFamilyMergeId.empty()) crossId = &config->crossFamilyMergeId;
  }
  if (crossId != nullptr) {
    auto target = std::find_if(allConfigs.begin(), allConfigs.end(),
                               [&](const MergeItemConfigPtr& config) { return config->id == *crossId; });
    if (target != allConfigs.end()) {
      info.CrossMergeIntoFamily = (*target)->family;
    } else {
      Log::Error("Family " + family + " merges into unknown item " + *crossId);
    }
  }
  return info;
}

}  // namespace hollin
