#pragma once
// The game's converter of dynamic item records: a record becomes a run-time MergeItemConfig and back.

#include "merge_engine/factory/dynamic_item_converter.h"

namespace hollin {

class DynamicItemConverter final : public IDynamicItemConverter {
 public:
  // Identity, the sequence of a generator config (else empty), one record per custom property.
  DynamicItemData ConvertToData(const IItemConfig& config) const override;
  // A new MergeItemConfig. A generator's drawAmount becomes its sequence size, so it is used up after
  // one pass. Properties of unknown kinds are skipped (logged); a sequence that does not parse is kept
  // as written with no draw amount (logged), so the player's item survives.
  ItemConfigPtr ConvertToConfig(const DynamicItemData& data) const override;
};

}  // namespace hollin
