#pragma once
// An energy-regeneration booster (boosterType "energyregenerationbooster"): its tap runs energy
// regeneration at the booster's own rate for a while. boosterValue is "period:seconds" (one energy every
// period seconds) or "period:charges:seconds" (that much energy every period); the last number says how
// long the faster rate lasts.
// Any other boosterValue logs an error and the tap does nothing.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class EnergyRegenerationBoosterModule : public AbstractTriggerModule {
 public:
  explicit EnergyRegenerationBoosterModule(MergeEngine& engine) : engine_(&engine) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
