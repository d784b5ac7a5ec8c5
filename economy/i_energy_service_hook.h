#pragma once
// The energy service's one energy manager, which every board's engine shares; reached through
// Hook<IEnergyServiceHook>. None until the energy service installs it: the boards then run without
// energy (taps that cost energy are refused).
//
// The boards take the manager when they are built at boot, so the owner installs the hook before the
// inventory service starts.

namespace hollin {

class EnergyManager;

class IEnergyServiceHook {
 public:
  virtual ~IEnergyServiceHook() = default;
  virtual EnergyManager* Manager() { return nullptr; }
};

}  // namespace hollin
