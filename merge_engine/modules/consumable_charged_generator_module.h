#pragma once
// A generator charged by consumables (ConsumableChargedGeneratorProperty, with its
// ConsumableChargedGeneratorComponent): each draw spends one charge and walks its sequence by the
// component's drawIndex. Without charges it produces nothing until fed. It has no cooldown of its own.
// - Tap form (not passive, tap chain): draws from the tap sequence into the available slot nearest to it
//   (a random one with spawnRandomly), spends energy like a tap generator, and gives a
//   GeneratorTriggerResult.
// - Passive form (automatic chain): draws from the automatic sequence into a random available slot
//   within autoGeneratorMaxSpawnRadius, and gives an AutoGeneratorTriggerResult.

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class ConsumableChargedGeneratorModule : public AbstractTriggerModule {
 public:
  // Applies only to items whose property's isPassiveGenerator equals `passive`.
  ConsumableChargedGeneratorModule(MergeEngine& engine, bool passive) : engine_(&engine), passive_(passive) {}
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  std::shared_ptr<TriggerResult> ProcessTap(const MergeItemPtr& item);
  std::shared_ptr<TriggerResult> ProcessPassive(const MergeItemPtr& item);

  MergeEngine* engine_;
  bool passive_;
};

}  // namespace hollin
