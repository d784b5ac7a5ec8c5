#pragma once
// The energy purchase the board offers when a generator tap finds too little energy: first whether the
// daily purchases start again, then the purchase popup. Reached through Hook<IEnergyPurchaseHook>; the
// economy's energy purchase installs it. Until then nothing opens.

namespace hollin {

class IEnergyPurchaseHook {
 public:
  virtual ~IEnergyPurchaseHook() = default;
  virtual void CheckResetEnergyPurchasable() {}
  virtual void ShowPurchaseEnergyPopup() {}
};

}  // namespace hollin
