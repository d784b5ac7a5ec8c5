#pragma once
// An energy-regeneration booster's tap: regeneration at the booster's rate for its duration.

#include <cstdint>

#include "merge_engine/results/booster_trigger_result.h"

namespace hollin {

class EnergyRegenerationBoosterTriggerResult : public BoosterTriggerResult {
 public:
  EnergyRegenerationBoosterTriggerResult(MergeEngine& engine, MergeItemPtr booster, int coolDownTime,
                                         int chargesPerCoolDownTime, int64_t durationSeconds);

  int CoolDownTime() const { return coolDownTime_; }
  int ChargesPerCoolDownTime() const { return charges_; }
  int64_t DurationSeconds() const { return duration_; }

 protected:
  bool CanApply() const override { return BoosterOnBoard(); }
  // The faster rate runs from now, or from the end of a faster rate still running, so a second booster
  // adds its whole duration; then uses the booster.
  void OnApply() override;

 private:
  int coolDownTime_;
  int charges_;
  int64_t duration_;
};

}  // namespace hollin
