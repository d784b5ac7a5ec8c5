/*
 * Keeps the energy balance and regenerates it from a stored clock, without a timer of its own.
 * RefreshCoolDown picks the rate that applies, Credit turns elapsed whole periods into energy and
 * advances the clock, and RescaleClock converts a partly waited period when the rate changes.
 * Spending restarts the clock on leaving the cap. Balance changes are reported through Raise,
 * which stays silent while events are paused.
 */
#include "merge_engine/energy/energy_manager.h"

#include <algorithm>
#include <climits>

#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"

namespace hollin {

namespace {

int64_t Now() {
  return TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
}

}  // namespace

EnergyManager::EnergyManager(const IEnergyConfig& config, std::optional<EnergyData> data) : config_(&config) {
  if (data) {
    data_ = *data;
  } else {
    data_.currentEnergy = config.MaxEnergyCap();
  }
}

int64_t EnergyManager::InfiniteEnergySecondsLeft() const {
  return data_.infiniteEnergyEndTimestamp - Now();
}

void EnergyManager::Raise(int change) {
  if (!eventsPaused_) OnEnergyStateUpdated.Invoke(data_.currentEnergy, change);
}

void EnergyManager::AddEnergy(int units) {
  // Summed in 64 bits so that a large amount clamps at the int limits instead of overflowing.
  const int64_t balance = static_cast<int64_t>(data_.currentEnergy) + units;
  data_.currentEnergy = static_cast<int>(std::clamp<int64_t>(balance, INT_MIN, INT_MAX));
  Raise(units);
}

void EnergyManager::ConsumeEnergy(int units) {
  if (HasInfiniteEnergy()) {
    Raise(-units);
    return;
  }
  if (data_.currentEnergy <= 0) return;
  const bool wasAtCap = data_.currentEnergy >= MaxCap();
  const int balance =
      static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(data_.currentEnergy) - units));
  // The event reports what was really taken: spending 5 with 3 left gives a balance of 0 and a
  // change of -3.
  const int loss = data_.currentEnergy - balance;
  // Credit leaves the clock alone at the cap, so it may be far in the past. Without this restart,
  // the time spent at the cap would be credited as regeneration.
  if (wasAtCap && balance < MaxCap()) data_.coolDownTimestamp = Now();
  data_.currentEnergy = balance;
  Raise(-loss);
}

int EnergyManager::Credit(int64_t until, int coolDownTime, int chargesPerCoolDownTime) {
  const int cap = MaxCap();
  if (data_.currentEnergy >= cap) return 0;
  if (coolDownTime <= 0 || chargesPerCoolDownTime <= 0) {
    // Refreshes can come every second, so a bad rate is logged once per manager.
    if (!reportedBadRate_) {
      reportedBadRate_ = true;
      Log::Error("EnergyManager: regeneration of {0} energy every {1} s cannot run; check the energy config",
                 chargesPerCoolDownTime, coolDownTime);
    }
    return 0;
  }
  const int64_t elapsed = until - data_.coolDownTimestamp;
  if (elapsed < coolDownTime) return 0;
  // Takes no more periods than the cap needs, rounded up: 5 missing at 2 per period makes 3.
  const int64_t missing = cap - data_.currentEnergy;
  const int64_t periods =
      std::min(elapsed / coolDownTime, (missing + chargesPerCoolDownTime - 1) / chargesPerCoolDownTime);
  const int before = data_.currentEnergy;
  data_.currentEnergy =
      static_cast<int>(std::min<int64_t>(cap, data_.currentEnergy + periods * chargesPerCoolDownTime));
  // Advances by whole periods only, so the remainder still counts. With a 60 s period and 150 s
  // elapsed, two periods are credited and 30 s stay on the clock.
  data_.coolDownTimestamp += periods * coolDownTime;
  return data_.currentEnergy - before;
}

int64_t EnergyManager::RefreshCoolDown() {
  const int64_t now = Now();
  int added = 0;
  if (data_.overrideEndTimestamp != 0 && now >= data_.overrideEndTimestamp) {
    added +=
        Credit(data_.overrideEndTimestamp, data_.overrideCoolDownTime, data_.overrideChargesPerCoolDownTime);
    // Must run after the window's credit and before its fields are cleared. If a 10 s window ends
    // at 1000 with the clock at 996, the 4 s waited become 24 s of a 60 s period, and the clock
    // moves to 976.
    RescaleClock(data_.overrideEndTimestamp, data_.overrideCoolDownTime, config_->CoolDownTime());
    data_.overrideEndTimestamp = 0;
    data_.overrideCoolDownTime = 0;
    data_.overrideChargesPerCoolDownTime = 0;
  }
  const bool overridden = data_.overrideEndTimestamp != 0;
  const int coolDownTime = overridden ? data_.overrideCoolDownTime : config_->CoolDownTime();
  const int charges = overridden ? data_.overrideChargesPerCoolDownTime : config_->ChargesPerCoolDownTime();
  added += Credit(now, coolDownTime, charges);
  if (added > 0) Raise(added);
  if (IsMaximised() || coolDownTime <= 0) return 0;
  // The clamp keeps the wait within one period even if the clock lies ahead of now.
  return std::clamp<int64_t>(data_.coolDownTimestamp + coolDownTime - now, 0, coolDownTime);
}

void EnergyManager::AddInfiniteEnergyTime(int64_t seconds) {
  const int64_t now = Now();
  // An expired or unset end counts from now: at 1000, adding 60 s gives 1560 for an end of 1500,
  // but 1060 for an end of 900.
  const int64_t from = std::max(data_.infiniteEnergyEndTimestamp, now);
  data_.infiniteEnergyEndTimestamp = from + seconds;
  Raise(0);
}

void EnergyManager::RescaleClock(int64_t at, int fromPeriod, int toPeriod) {
  if (fromPeriod <= 0 || toPeriod <= 0 || fromPeriod == toPeriod || IsMaximised()) return;
  // The part of a period already waited keeps its share of the period: 59 s of a 60 s period become
  // 1 s of a 2 s one, instead of 29 charges at once.
  const int64_t waited = std::clamp<int64_t>(at - data_.coolDownTimestamp, 0, fromPeriod);
  data_.coolDownTimestamp = at - waited * toPeriod / fromPeriod;
}

void EnergyManager::SetCoolDownOverride(int64_t endTimestamp, int coolDownTime, int chargesPerCoolDownTime) {
  // Credits at the old rate and clears an ended window, so the check below sees only one still
  // running. The old period must be read before the fields are overwritten.
  RefreshCoolDown();
  const bool overridden = data_.overrideEndTimestamp != 0;
  RescaleClock(Now(), overridden ? data_.overrideCoolDownTime : config_->CoolDownTime(), coolDownTime);
  data_.overrideEndTimestamp = endTimestamp;
  data_.overrideCoolDownTime = coolDownTime;
  data_.overrideChargesPerCoolDownTime = chargesPerCoolDownTime;
}

}  // namespace hollin
