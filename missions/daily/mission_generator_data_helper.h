#pragma once
// Builds the generated records, and the item sequence text of a reward box: "(a:1,b:1):1" is one pass
// that yields a, then b, in the merge engine's sequence syntax.

#include <string>
#include <vector>

#include "merge_engine/configs/item_config.h"
#include "missions/daily/generated_mission_data.h"

namespace hollin {

class MissionGeneratorDataHelper {
 public:
  static std::string CreateItemSequence(const std::vector<const IItemConfig*>& items);
  static GeneratedMissionItemPtr CreateItemData(const std::string& id, const std::string& family,
                                                const std::string& sequenceDefinition);
  static GeneratedMissionItemAmountsData CreateItemAmountData(const std::string& id,
                                                              const std::string& family,
                                                              const std::string& sequenceDefinition,
                                                              int amount);
  // The first scriptable item config of the family at that tier, or null.
  static const IItemConfig* FindItemConfig(const std::vector<ItemConfigPtr>& configs,
                                           const std::string& family, int tier);
};

}  // namespace hollin
