#pragma once
// What the item service knows of one family, built from every item config on first request.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"

namespace hollin {

using MergeItemConfigPtr = std::shared_ptr<const MergeItemConfig>;

struct ItemFamilyInfo {
  std::string Name;
  // In the order of the configs it was built from.
  std::vector<MergeItemConfigPtr> ItemConfigs;
  // 0 for an empty family.
  int MaxTier = 0;
  bool HasGenerators = false;
  bool HasBoosters = false;
  // When a member names a crossFamilyMergeId, the family of the config of the last id met; a name no
  // config has is logged and counts as none, so one bad id cannot fail every board refresh.
  std::optional<std::string> CrossMergeIntoFamily;

  static ItemFamilyInfo Build(const std::string& family, const std::vector<MergeItemConfigPtr>& allConfigs);
};

}  // namespace hollin
