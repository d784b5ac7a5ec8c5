/*
 * Computes cooldown progress from timestamps instead of ticking. Queries, uses and recharges first
 * pass the given data through Settle, which brings a copy up to the given time, and then read or
 * change that copy. The caller has to store the returned data, since the only state kept here is
 * the config set by Initialize.
 */
#include "merge_engine/cooldowns/action_cooldown.h"

#include <algorithm>

namespace hollin {

void ActionCooldown::Initialize(const std::string& definition) {
  config_ = CooldownConfig(definition);
}

CooldownData ActionCooldown::Begin(int64_t beginUnixSeconds) const {
  CooldownData data;
  data.charges = std::max(0, config_.ActivationConfig().initialCharges);
  data.chargingTimestamp = beginUnixSeconds;
  return data;
}

// The list is sorted by timer, so the fastest config with room wins. With
// "60:1:5;120:1:8;[3:3600:0]", 3 stored charges use the 60 s config, 5 use the 120 s one, and 8
// give null.
const ChargesConfig* ActionCooldown::ChargingConfig(int charges) const {
  for (const auto& charging : config_.Charges()) {
    // Configs that could never add a charge are skipped rather than looped on.
    if (charging.chargingTimer > 0 && charging.numCharges > 0 && charging.chargesCap > charges)
      return &charging;
  }
  return nullptr;
}

CooldownData ActionCooldown::Settle(const CooldownData& input, int64_t now) const {
  CooldownData data = input.chargingTimestamp == 0 && input.activations == 0 &&
                              input.cooldownEndTimestamp == 0 && input.charges == 0
                          ? Begin(now)
                          : input;
  // The end second itself counts as over, so a cooldown that survives this step has at least 1 s
  // left.
  if (data.cooldownEndTimestamp != 0 && now >= data.cooldownEndTimestamp) {
    data.activations = 0;
    data.cooldownEndTimestamp = 0;
  }
  // Each step either credits up to a cap (moving to the next config) or stops, so this ends after at
  // most one step per charges config.
  while (true) {
    const ChargesConfig* charging = ChargingConfig(data.charges);
    if (charging == nullptr) {
      data.chargingTimestamp = now;  // paused: the clock follows now until a charge is spent
      break;
    }
    const int64_t elapsed = now - data.chargingTimestamp;
    if (elapsed < charging->chargingTimer) break;
    const int64_t periods = elapsed / charging->chargingTimer;
    const int64_t missing = charging->chargesCap - data.charges;
    // Rounded up, so a last partial step still reaches the cap. With 60:2:5, no charges and 200 s
    // elapsed, 3 periods are needed and taken: charges stop at 5, the clock moves 180 s, and the
    // remaining 20 s count towards the next config.
    const int64_t needed = (missing + charging->numCharges - 1) / charging->numCharges;
    const int64_t taken = std::min(periods, needed);
    data.charges = static_cast<int>(
        std::min<int64_t>(charging->chargesCap, data.charges + taken * charging->numCharges));
    data.chargingTimestamp += taken * charging->chargingTimer;
    if (taken < needed) break;
  }
  return data;
}

NextActivation ActionCooldown::NextActivationIn(const CooldownData& input, int64_t now) const {
  const ActivationCooldownConfig& activation = config_.ActivationConfig();
  const CooldownData data = Settle(input, now);
  const int64_t cooldown = std::max(0, activation.activationCooldown);
  if (activation.activationCounter < 1 || data.cooldownEndTimestamp == 0 || data.charges > 0)
    return {0, cooldown};
  NextActivation next{data.cooldownEndTimestamp - now, cooldown};
  if (const ChargesConfig* charging = ChargingConfig(data.charges)) {
    // Settle has already credited whole periods, so this is above 0. With 300 s of cooldown left
    // and a 60 s charge due in 40 s, the result is {40, 60}.
    const int64_t toCharge = data.chargingTimestamp + charging->chargingTimer - now;
    if (toCharge < next.seconds) next = {toCharge, charging->chargingTimer};
  }
  return next;
}

CooldownData ActionCooldown::Activate(const CooldownData& input, int64_t now) const {
  const ActivationCooldownConfig& activation = config_.ActivationConfig();
  CooldownData data = Settle(input, now);
  if (activation.activationCounter < 1) return data;
  if (data.cooldownEndTimestamp == 0) {
    ++data.activations;
    if (data.activations >= activation.activationCounter) {
      if (activation.activationCooldown > 0) {
        data.cooldownEndTimestamp = now + activation.activationCooldown;
      } else {
        // No end time is set here, so Settle would not refill this cycle; it has to be reset now.
        data.activations = 0;
      }
    }
  } else if (data.charges > 0) {
    // Settle left the clock at now if charging was paused, so it restarts from this use.
    --data.charges;
  }
  return data;
}

CooldownData ActionCooldown::Recharge(const CooldownData& input, int64_t now) const {
  CooldownData data = Settle(input, now);
  // Returns the input, not the settled copy, so data that was never begun stays all zero.
  if (data.cooldownEndTimestamp == 0 || data.cooldownEndTimestamp - now < 1) return input;
  data.activations = 0;
  data.cooldownEndTimestamp = 0;
  return data;
}

}  // namespace hollin
