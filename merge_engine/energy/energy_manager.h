#pragma once
// The player's energy, shared by every board: the balance, regeneration up to the cap, the
// regeneration override window and infinite-energy time. Regeneration is credited lazily by whoever
// calls RefreshCoolDown (the HUD every second below the cap, the boards when generators are used).
// Times come from the time provider, in Unix seconds.

#include <cstdint>
#include <optional>

#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_data.h"
#include "platform/engine/event.h"

namespace hollin {

class EnergyManager {
 public:
  // Without a record the balance starts at the cap and the regeneration clock at 0. The config must
  // outlive the manager; its values are read at every use, so run-time config changes apply at once.
  EnergyManager(const IEnergyConfig& config, std::optional<EnergyData> data);

  int currentEnergy() const { return data_.currentEnergy; }
  int MaxCap() const { return config_->MaxEnergyCap(); }
  bool IsMaximised() const { return data_.currentEnergy >= MaxCap(); }
  // Infinite-energy end − now; negative once over.
  int64_t InfiniteEnergySecondsLeft() const;
  bool HasInfiniteEnergy() const { return InfiniteEnergySecondsLeft() > 0; }

  // Adds without any cap.
  void AddEnergy(int units);
  // Nothing at 0 energy (without infinite energy). With infinite energy nothing is spent but the event
  // reports (balance, −units). Otherwise the balance drops, floored at 0, and the regeneration clock
  // starts when the balance leaves the cap.
  void ConsumeEnergy(int units);
  // Credits regeneration up to now: first an ended override window at its own period and charges,
  // then the whole periods elapsed since the clock (at the window's rate while one runs); each step
  // stops at the cap and never lowers a balance above it. Returns the seconds until the next charge
  // (0 at or above the cap).
  int64_t RefreshCoolDown();
  // Extends a running infinite-energy period from its end, or starts one now.
  void AddInfiniteEnergyTime(int64_t seconds);
  // Regeneration at `coolDownTime` seconds per `chargesPerCoolDownTime` until `endTimestamp`. What
  // regenerated so far at the old rate is credited first; the part of a period already waited carries
  // over in proportion to the new period (and back when the window ends).
  void SetCoolDownOverride(int64_t endTimestamp, int coolDownTime, int chargesPerCoolDownTime);

  // While paused, changes are made but OnEnergyStateUpdated is not raised.
  void SetEventsPaused(bool paused) { eventsPaused_ = paused; }
  bool EventsPaused() const { return eventsPaused_; }

  EnergyData GetData() const { return data_; }

  // (new balance, change).
  platform::Event<int, int> OnEnergyStateUpdated;

 private:
  void Raise(int change);
  // Credits the whole periods in [clock, until) at the given rate; returns the energy added.
  int Credit(int64_t until, int coolDownTime, int chargesPerCoolDownTime);
  // Moves the regeneration clock so the part of a period waited at `at` is the same share of the new one.
  void RescaleClock(int64_t at, int fromPeriod, int toPeriod);

  const IEnergyConfig* config_;
  EnergyData data_;
  bool eventsPaused_ = false;
  bool reportedBadRate_ = false;
};

}  // namespace hollin
