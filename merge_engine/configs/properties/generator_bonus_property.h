#pragma once
// Bonus items a generator drops besides its output: a weighted drop table, the chance per use, the
// uses before the chance applies, whether drops go to the item queue, and whether the automatic output
// (rather than the taps) drops them. The generator module applies it.

#include <string>
#include <vector>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct GeneratorBonusDropEntry {
  std::string itemId;
  float weight = 1;

  PLATFORM_RECORD(GeneratorBonusDropEntry, itemId, weight)
};

class GeneratorBonusProperty : public ICustomItemProperty {
 public:
  std::vector<GeneratorBonusDropEntry> bonusItemsDropTable;
  float chanceToSpawn = 0;
  int tapsBeforeChanceToSpawn = 0;
  bool addToQueue = false;
  bool applyToAutoGenerator = false;

  PLATFORM_RECORD(GeneratorBonusProperty, bonusItemsDropTable, chanceToSpawn, tapsBeforeChanceToSpawn,
                  addToQueue, applyToAutoGenerator)
};

}  // namespace hollin
