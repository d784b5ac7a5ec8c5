#pragma once
// The energy's designer values: the cap regeneration fills up to, the regeneration period and the
// charges per period, and how energy gains fly to the counter (null: they count up). Gameplay
// modifiers may change cap and period at run time.

#include <memory>

#include "economy/doobering/i_doobering_agent.h"
#include "frame/configs/i_dynamically_overridable_config.h"
#include "merge_engine/energy/energy_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class EnergyConfig final : public platform::ScriptableObject,
                           public IEnergyConfig,
                           public IDynamicallyOverridableConfig {
 public:
  int maxEnergyCap = 100;
  int cooldownTimeInSeconds = 120;
  int chargesPerCooldownTime = 1;
  std::shared_ptr<IDooberingAgentConfig> dooberingAgentConfig;

  int MaxEnergyCap() const override { return maxEnergyCap; }
  int CoolDownTime() const override { return cooldownTimeInSeconds; }
  int ChargesPerCoolDownTime() const override { return chargesPerCooldownTime; }
  void SetMaxEnergyCap(int value) { maxEnergyCap = value; }
  void SetCooldownTimeInSeconds(int value) { cooldownTimeInSeconds = value; }

  PLATFORM_RECORD(EnergyConfig, maxEnergyCap, cooldownTimeInSeconds, chargesPerCooldownTime,
                  dooberingAgentConfig)
};

}  // namespace hollin
