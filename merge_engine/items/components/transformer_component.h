#pragma once
// A transformer: what it still has to be fed before it turns into its next item. Each entry points
// into the config's requirement lists and is changed in place as the player feeds it.

#include <vector>

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct TransformerRequirementData {
  // Index into the config's itemRequirements (or currencyRequirements).
  int index = 0;
  // Still needed.
  int amount = 0;

  // Never goes below 0.
  void DecreaseAmount(int n);

  friend bool operator==(const TransformerRequirementData&, const TransformerRequirementData&) = default;

  PLATFORM_RECORD(TransformerRequirementData, index, amount)
};

class TransformerComponent : public AMergeItemComponent<TransformerComponent> {
 public:
  std::vector<TransformerRequirementData> remainingRequiredItems;
  std::vector<TransformerRequirementData> remainingRequiredCurrency;

  PLATFORM_RECORD(TransformerComponent, remainingRequiredItems, remainingRequiredCurrency)
};

}  // namespace hollin
