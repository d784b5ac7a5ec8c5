#pragma once
// The saved progress of one cooldown (a tap generator's or an automatic generator's). Only
// ActionCooldown reads and writes it; see action_cooldown.h for the rules.
//
// Saved form (keys in this order, times in Unix seconds, 0 = not running):
//   {"activations": 2, "cooldownEndTimestamp": 1700000000, "charges": 1, "chargingTimestamp": 1699990000}

#include <cstdint>
#include "platform/engine/json_record.h"

namespace hollin {

struct CooldownData {
  // Uses taken in the running activation cycle.
  int activations = 0;
  // When the running activation cooldown ends; 0 when none runs.
  int64_t cooldownEndTimestamp = 0;
  // Stored charges, spent while the activation cooldown runs.
  int charges = 0;
  // Start of the running charging period; 0 before the cooldown was first begun.
  int64_t chargingTimestamp = 0;

  friend bool operator==(const CooldownData&, const CooldownData&) = default;

  PLATFORM_RECORD(CooldownData, activations, cooldownEndTimestamp, charges, chargingTimestamp)
};

}  // namespace hollin
