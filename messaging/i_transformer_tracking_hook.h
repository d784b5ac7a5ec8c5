#pragma once
// The analytics of feeding a transformer, from the board's drag and from the transformer panel. Reached
// through Hook<ITransformerTrackingHook>; the tracking service installs it. Until then nothing is sent.

#include <string>

#include "merge_engine/items/merge_item.h"

namespace hollin {

class TransformerMergeResult;

class ITransformerTrackingHook {
 public:
  virtual ~ITransformerTrackingHook() = default;
  // After `transformer` was fed `amount` of the item `fedItemId` or of the currency `currency` (the
  // other one empty); `result` is the transformer's result then, null when there is none.
  virtual void TrackTransformerActivity(const TransformerMergeResult* /*result*/,
                                        const MergeItemPtr& /*transformer*/, const std::string& /*fedItemId*/,
                                        const std::string& /*currency*/, int /*amount*/) {}
};

}  // namespace hollin
