#pragma once
// Reports the piggy bank to analytics: "piggybankopen" when a bank is opened (raised before the bank is
// reset, so every value is the opened bank's) and "piggybankview" each time the bank's tab of the city
// popup gains focus. A Gameplay module, always activated.

#include <string>

#include "frame/hooks/frame_hooks.h"
#include "messaging/tracking/a_tracking_module.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PiggyBankService;
class SignalBus;
struct CityPopupTabChangedSignal;

class PiggyBankTrackingModule final : public ATrackingModule {
 public:
  static constexpr const char* OPEN_EVENT = "piggybankopen";
  static constexpr const char* VIEW_EVENT = "piggybankview";

  ~PiggyBankTrackingModule() override;

  TrackingModules Context() const override { return TrackingModules::Gameplay; }
  void Activate() override;
  void Deactivate() override;

  PLATFORM_RECORD(PiggyBankTrackingModule, enableLogs)

 private:
  void OnOpened(bool openedByPurchase);
  void OnTabChanged(const CityPopupTabChangedSignal& signal);
  // "gemcount", "energycount", "itemcount" and "itemidgained{i}" of the current bank.
  void AddBankParameters(ITrackingHook::Parameters& parameters) const;

  PiggyBankService* bank_ = nullptr;
  SignalBus* signalBus_ = nullptr;
  bool active_ = false;
};

}  // namespace hollin
