#pragma once
// A change of the energy: what the counter should show now (the balance minus the energy still flying),
// the change that caused it (0 for a visual step and for the state a late subscriber gets) and the
// shared energy manager.

namespace hollin {

class EnergyManager;

struct EnergyUpdatedSignal {
  EnergyUpdatedSignal(int visualBalance, int diff, EnergyManager* manager)
      : VisualBalance(visualBalance), Diff(diff), Manager(manager) {}
  int VisualBalance = 0;
  int Diff = 0;
  EnergyManager* Manager = nullptr;
};

}  // namespace hollin
