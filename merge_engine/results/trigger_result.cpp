/*
 * Runs a result's deferred change at most once.
 */
#include "merge_engine/results/trigger_result.h"

namespace hollin {

void TriggerResult::Apply() {
  if (applied_ || !CanApply()) return;
  // Set before OnApply, so a nested Apply returns at once.
  applied_ = true;
  OnApply();
}

}  // namespace hollin
