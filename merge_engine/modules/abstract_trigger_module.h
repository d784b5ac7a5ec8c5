#pragma once
// A member of a tap or automatic chain.

#include <memory>

#include "merge_engine/results/trigger_result.h"

namespace hollin {

class AbstractTriggerModule {
 public:
  virtual ~AbstractTriggerModule() = default;

  virtual bool IsApplicable(const MergeItemPtr& item) = 0;
  // Called only for an applicable item; never changes the board.
  virtual bool Process(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result) = 0;

  // True when the module applied; the result is then set (an empty base result when there was
  // nothing to do).
  bool Execute(const MergeItemPtr& item, std::shared_ptr<TriggerResult>& result);
};

}  // namespace hollin
