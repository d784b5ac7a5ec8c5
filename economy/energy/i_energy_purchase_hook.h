#pragma once
// The energy purchase that the HUD's purchase button and the board's out-of-energy path open: first the
// check that forgets the purchases of another day, then the purchase popup, each queued on the caller's
// own command queue. Installed with Hook<IEnergyPurchaseHook>::Set by the buyable service when it
// starts; until then nothing is queued and no popup opens.

namespace hollin {

class CommandQueue;

class IEnergyPurchaseHook {
 public:
  virtual ~IEnergyPurchaseHook() = default;
  virtual void QueueCheckResetEnergyPurchasable(CommandQueue& /*queue*/) {}
  virtual void QueueShowPurchaseEnergyPopup(CommandQueue& /*queue*/) {}
};

}  // namespace hollin
