#pragma once
// What the energy manager reads of the energy config.

namespace hollin {

class IEnergyConfig {
 public:
  virtual ~IEnergyConfig() = default;
  // Regeneration fills up to this.
  virtual int MaxEnergyCap() const = 0;
  // Seconds of one regeneration period.
  virtual int CoolDownTime() const = 0;
  // Energy added per period.
  virtual int ChargesPerCoolDownTime() const = 0;
};

}  // namespace hollin
