#pragma once
// Counts, per generator template, the taps that spent energy and reports them as one "energyspent"
// event ("gen_" + template id → count). A batch holds at most MAX_GENERATORS_DATA_PER_EVENT generators:
// a new one beyond that sends the batch first. The counts live only in memory, so a pause of the app
// sends them too, and so does Deactivate. A Gameplay module, always activated.

#include <string>
#include <utility>
#include <vector>

#include "messaging/tracking/a_tracking_module.h"
#include "platform/engine/json_record.h"

namespace hollin {

class SignalBus;
struct GeneratorUsedSignal;

class EnergyTrackingModule final : public ATrackingModule {
 public:
  static constexpr std::size_t MAX_GENERATORS_DATA_PER_EVENT = 15;
  static constexpr const char* EVENT_NAME = "energyspent";

  ~EnergyTrackingModule() override;

  TrackingModules Context() const override { return TrackingModules::Gameplay; }
  void Activate() override;
  void Deactivate() override;

  PLATFORM_RECORD(EnergyTrackingModule, enableLogs)

 private:
  void OnGeneratorUsed(const GeneratorUsedSignal& signal);
  void SendTracking();

  // In the order the generators were first used.
  std::vector<std::pair<std::string, int>> energyUsage_;
  SignalBus* signalBus_ = nullptr;
  bool active_ = false;
};

}  // namespace hollin
