#pragma once
// A generator that is recharged by feeding it consumables. The c-th recharge cycle needs
// amountForRechargeCycle + (c − 1) × amountIncreaseForRechargeCycle consumables and grants
// rechargesPerCycle charges; a new generator holds startingCharges.

#include <cstdint>
#include <memory>
#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ResourceDooberingHelper;

class ConsumableChargedGeneratorProperty : public ICustomItemProperty {
 public:
  bool isPassiveGenerator = false;
  int amountForRechargeCycle = 0;
  int amountIncreaseForRechargeCycle = 0;
  int rechargesPerCycle = 0;
  int startingCharges = 0;
  // The doober target uid the consumables fly to.
  std::string consumableId;
  // A sound name.
  std::string hitSoundId;
  // Seconds between hit sounds.
  float dooberHitDelay = 0;
  // The agent config asset (a DooberingAgentConfigValue) that animates the consumables; may be null.
  platform::ScriptableObject* dooberingAgentConfig = nullptr;
  platform::SpriteReference consumableSprite;
  platform::SpriteReference rewardSprite;

  // Run-time only, attached by the economy's property initializer when the factory creates an item;
  // may stay empty. It animates the consumables flying in, so it is not part of the config's data.
  mutable std::shared_ptr<ResourceDooberingHelper> DooberingHelper;

  // Consumables the first `cycles` cycles need in all: c·A + c(c−1)/2·I, in 64 bits.
  int64_t CostOfCycles(int64_t cycles) const;
  // The most cycles whose total cost fits in `consumables`. When the costs never grow (both amounts
  // 0, or shrinking costs) any number would fit: that is a config error, logged once per property,
  // and no cycle counts as completed.
  int64_t CompletedCycles(int consumables) const;

 private:
  mutable bool reportedUnboundedCycles_ = false;

  PLATFORM_RECORD(ConsumableChargedGeneratorProperty, isPassiveGenerator, amountForRechargeCycle,
                  amountIncreaseForRechargeCycle, rechargesPerCycle, startingCharges, consumableId,
                  hitSoundId, dooberHitDelay, dooberingAgentConfig, consumableSprite, rewardSprite)
};

}  // namespace hollin
