#pragma once
// The cooldown sub-module ("defaultCooldown"): the rules behind a CooldownConfig, applied to an item's
// CooldownData. All times are Unix seconds.
//
// - Activation cycle: up to activationCounter uses; the use that spends the last one starts the
//   activation cooldown (activationCooldown seconds), after which the cycle is full again. With a
//   counter below 1 uses are never limited; with a cooldown of 0 a spent cycle refills at once.
// - Stored charges: a generator begins with initialCharges. While the activation cooldown runs, a use
//   spends a stored charge instead. Charging adds numCharges every chargingTimer seconds through the
//   first charges config (in timer order) whose chargesCap is above the stored charges, and pauses
//   when none is; the clock restarts when a charge is spent again.
// The functions are pure: they return new data and never keep any.

#include <cstdint>

#include "merge_engine/cooldowns/cooldown_config.h"
#include "merge_engine/cooldowns/cooldown_data.h"
#include "merge_engine/sequences/engine_sub_module.h"

namespace hollin {

struct NextActivation {
  // Seconds until the next use; 0 when a use is possible now.
  int64_t seconds = 0;
  // The length of the wait being counted down (the activation cooldown, or the charging period that
  // ends first).
  int64_t period = 0;

  friend bool operator==(const NextActivation&, const NextActivation&) = default;
};

class ActionCooldown : public IEngineSubModule {
 public:
  void Initialize(const std::string& definition) override;
  const CooldownConfig& Config() const { return config_; }

  // Fresh data for a generator whose cooldown counts from `beginUnixSeconds`. Data never begun (all
  // zero) is begun at the first call that gets it.
  CooldownData Begin(int64_t beginUnixSeconds) const;

  NextActivation NextActivationIn(const CooldownData& data, int64_t nowUnixSeconds) const;
  // The data after one use at `now`; unchanged progress when no use is possible (ask NextActivationIn).
  CooldownData Activate(const CooldownData& data, int64_t nowUnixSeconds) const;
  // The data with the running activation cooldown completed; the data as given when less than 1 s of
  // it is left (or none runs).
  CooldownData Recharge(const CooldownData& data, int64_t nowUnixSeconds) const;

 private:
  // The data as it stands at `now`: an ended cooldown refilled, charges credited.
  CooldownData Settle(const CooldownData& data, int64_t now) const;
  // The charges config that charges at this many stored charges, or null.
  const ChargesConfig* ChargingConfig(int charges) const;

  CooldownConfig config_;
};

}  // namespace hollin
