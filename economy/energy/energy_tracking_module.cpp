/*
 * Tallies generator uses between Activate and Deactivate: the bus signal feeds a list of id and
 * count pairs, and SendTracking turns that list into one event and empties it. A full batch, an
 * app pause and deactivation all lead to SendTracking. The active_ flag turns a repeated Activate
 * or Deactivate into a no-op, so the handlers are registered once per run.
 */
#include "economy/energy/energy_tracking_module.h"

#include <algorithm>

#include "frame/services/application_lifecycle.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

EnergyTrackingModule::~EnergyTrackingModule() {
  if (active_) Deactivate();
}

void EnergyTrackingModule::Activate() {
  if (active_) return;
  energyUsage_.clear();
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    signalBus_ = &bus->SignalBus();
    signalBus_->Subscribe(this, &EnergyTrackingModule::OnGeneratorUsed, InvokeTime::Immediate);
  }
  ApplicationLifecycle::OnApplicationPaused.Add(
      platform::Delegate<void()>::From(this, &EnergyTrackingModule::SendTracking));
  active_ = true;
}

void EnergyTrackingModule::Deactivate() {
  if (!active_) return;
  // Must come before the clear below, which would drop counts not yet reported.
  SendTracking();
  ApplicationLifecycle::OnApplicationPaused.Remove(
      platform::Delegate<void()>::From(this, &EnergyTrackingModule::SendTracking));
  // The bus of this run, if it is still there.
  if (signalBus_ != nullptr && SignalBusService::TryGet() != nullptr &&
      &SignalBusService::Get().SignalBus() == signalBus_) {
    // Reached only if the current service still owns the bus stored by Activate; otherwise the
    // stored pointer may dangle and is just dropped.
    signalBus_->Unsubscribe(this, &EnergyTrackingModule::OnGeneratorUsed, InvokeTime::Immediate);
  }
  signalBus_ = nullptr;
  energyUsage_.clear();
  active_ = false;
}

void EnergyTrackingModule::OnGeneratorUsed(const GeneratorUsedSignal& signal) {
  if (!signal.CostEnergy || signal.Generator == nullptr) return;
  const std::string& id = signal.Generator->TemplateId();
  auto entry = std::ranges::find(energyUsage_, id, &std::pair<std::string, int>::first);
  if (entry == energyUsage_.end()) {
    // With 15 ids listed, a 16th sends those 15 and starts a new list with itself. Another use of
    // a listed id never gets here, so it does not split a batch.
    if (energyUsage_.size() >= MAX_GENERATORS_DATA_PER_EVENT) SendTracking();
    energyUsage_.emplace_back(id, 0);
    entry = std::prev(energyUsage_.end());
  }
  ++entry->second;
}

void EnergyTrackingModule::SendTracking() {
  if (energyUsage_.empty()) return;
  ITrackingHook::Parameters parameters;
  parameters.reserve(energyUsage_.size());
  for (const auto& [id, count] : energyUsage_) parameters.emplace_back("gen_" + id, std::to_string(count));
  // The parameters hold their own copies, so emptying the list first keeps a nested call during
  // TrackEvent from reporting the same counts twice.
  energyUsage_.clear();
  Hook<ITrackingHook>::Get().TrackEvent(EVENT_NAME, parameters);
}

}  // namespace hollin
