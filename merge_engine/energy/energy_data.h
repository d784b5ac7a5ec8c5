#pragma once
// The saved state of the energy manager ("energyData" in the save document).
//
// Saved form, keys in this order, times in Unix seconds (0 = none):
//   {"currentEnergy": 37, "coolDownTimestamp": 1700000000, "infiniteEnergyEndTimestamp": 0,
//    "overrideEndTimestamp": 0, "overrideCoolDownTime": 0, "overrideChargesPerCoolDownTime": 0}
// Unknown keys are kept when the record is read and written back, so later additions stay readable by
// this build and survive its saves.

#include <cstdint>

#include "platform/engine/json_record.h"

namespace hollin {

struct EnergyData {
  int currentEnergy = 0;
  // Start of the running regeneration period (the regeneration clock).
  int64_t coolDownTimestamp = 0;
  int64_t infiniteEnergyEndTimestamp = 0;
  // The regeneration override window: until its end, regeneration runs at its own period and charges.
  int64_t overrideEndTimestamp = 0;
  int overrideCoolDownTime = 0;
  int overrideChargesPerCoolDownTime = 0;

  platform::json::Extras extras;
  PLATFORM_RECORD(EnergyData, currentEnergy, coolDownTimestamp, infiniteEnergyEndTimestamp,
                  overrideEndTimestamp, overrideCoolDownTime, overrideChargesPerCoolDownTime, extras)

  // The state, not the kept unknown members.
  friend bool operator==(const EnergyData& a, const EnergyData& b) {
    return a.currentEnergy == b.currentEnergy && a.coolDownTimestamp == b.coolDownTimestamp &&
           a.infiniteEnergyEndTimestamp == b.infiniteEnergyEndTimestamp &&
           a.overrideEndTimestamp == b.overrideEndTimestamp &&
           a.overrideCoolDownTime == b.overrideCoolDownTime &&
           a.overrideChargesPerCoolDownTime == b.overrideChargesPerCoolDownTime;
  }
};

}  // namespace hollin
