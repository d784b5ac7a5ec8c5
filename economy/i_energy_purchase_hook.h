#pragma once
// The energy purchase of the HUD's energy view: the check that drops a purchase record of another day
// and the energy purchase popup. Installed with Hook<IEnergyPurchaseHook>::Set by the energy purchase
// flow once it exists; until then no popup opens.

namespace hollin {

class CommandQueue;

class IEnergyPurchaseHook {
 public:
  virtual ~IEnergyPurchaseHook() = default;
  virtual void QueueCheckResetEnergyPurchasable(CommandQueue& /*queue*/) {}
  virtual void QueueShowPurchaseEnergyPopup(CommandQueue& /*queue*/) {}
};

}  // namespace hollin
