/*
 * Connects the shared EnergyManager, which holds the real balance, with the doobering helper,
 * which tracks the balance the HUD shows. Add and Consume tell the helper first and the manager
 * second, and changes from either side leave as EnergyUpdatedSignal. Start needs the signal bus,
 * config and save services to exist already, while doobering is optional. The callbacks registered
 * in Start capture this object, so Dispose has to take them back before the manager goes.
 */
#include "economy/energy/energy_service.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "economy/doobering/doobering_service.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_updated_signal.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_engine/energy/energy_manager.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_records.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

EnergyService::EnergyService() = default;

EnergyService::~EnergyService() {
  // The manager exists only between Start and Dispose, so this avoids disposing a second time.
  if (manager_) Dispose();
}

platform::async::Task<> EnergyService::Start() {
  signalBus_ = &SignalBusService::Get().SignalBus();
  config_ = &ConfigService::Get().Load<EnergyConfig>();
  save_ = &GameDataService::Get();
  GameData& data = save_->Data();
  // The new document's empty record is a new player's: at the cap, never at 0.
  std::optional<EnergyData> saved;
  const platform::json::Value* record = data.FindRecord(SAVE_KEY);
  // Only a missing record and an empty object are sorted out here. Anything else, a JSON null
  // included, goes to ReadSavedRecord, and an empty result makes the manager start a new player.
  if (record != nullptr && !(record->is_object() && record->empty())) {
    saved = ReadSavedRecord<EnergyData>(data, SAVE_KEY, NullRecord::IsAbsent);
  }
  manager_ = std::make_unique<EnergyManager>(*config_, std::move(saved));

  if (DooberingService* doobering = DooberingService::TryGet()) {
    helper_ = std::make_unique<ResourceDooberingHelper>(TARGET_GROUP_ID, TARGET_HUD_UID,
                                                        config_->dooberingAgentConfig, *signalBus_,
                                                        doobering->Manager(), doobering->TargetsManager());
    // Gains still in flight change the shown balance while the real one stands still, so the
    // signal goes out with a change of 0.
    helper_->OnVisualBalanceChanged.Add(
        ResourceDooberingVisualUpdateHandler::Handler::FromLambda([this](const DooberingOperation&) {
          signalBus_->Fire(EnergyUpdatedSignal(VisualBalance(), 0, manager_.get()));
        }));
  }
  manager_->OnEnergyStateUpdated.Add(
      platform::Event<int, int>::Handler::From(this, &EnergyService::OnEnergyStateUpdated));
  // Gives new subscribers the current state. The flag below records the registration, so that
  // Dispose undoes it only if Start got this far.
  signalBus_->SubscriptionInitializer().Register<EnergyUpdatedSignal>([this] { return CurrentState(); });
  initializerRegistered_ = true;

  // The live state stays in the manager and is copied into the document only when a save is about
  // to be written, so the record in between may be out of date.
  save_->RegisterBeforeSerialize(SAVE_PACKER_NAME, [this](GameData& target) {
    if (manager_) target.SetRecord(SAVE_KEY, platform::json::ToValue(manager_->GetData()));
  });
  Hook<IEnergyServiceHook>::Set(this);
  return {};
}

void EnergyService::Dispose() {
  Hook<IEnergyServiceHook>::ResetIf(this);
  // The stored pointer is used only while it is still the current save service; if that service
  // has gone or been replaced, there is nothing to unregister from.
  if (save_ != nullptr && GameDataService::TryGet() == save_)
    save_->UnregisterBeforeSerialize(SAVE_PACKER_NAME);
  save_ = nullptr;
  if (initializerRegistered_ && signalBus_ != nullptr)
    signalBus_->SubscriptionInitializer().Unregister<EnergyUpdatedSignal>();
  initializerRegistered_ = false;
  // The helper goes before the manager because its callback reads the manager for each signal.
  helper_.reset();
  manager_.reset();
  AbstractService::Dispose();
}

int EnergyService::Balance() const {
  return manager_ ? manager_->currentEnergy() : 0;
}

int EnergyService::VisualBalance() const {
  // Without a helper nothing is in flight, so the shown balance is the real one, with a negative
  // balance shown as 0.
  if (!helper_) return Balance() < 0 ? 0 : Balance();
  return helper_->GetVisualBalance(Balance());
}

EnergyUpdatedSignal EnergyService::CurrentState() const {
  return EnergyUpdatedSignal(VisualBalance(), 0, manager_.get());
}

// The one signal that carries a real change; the others only refresh the shown balance and send 0.
void EnergyService::OnEnergyStateUpdated(int /*balance*/, int change) {
  signalBus_->Fire(EnergyUpdatedSignal(VisualBalance(), change, manager_.get()));
}

void EnergyService::Add(int amount, const platform::Ptr<platform::Transform>& from) {
  if (!manager_) return;
  if (amount < 0) {
    Consume(-amount);
    return;
  }
  // The helper hears of the gain first, so that an update raised by AddEnergy reads a shown
  // balance that already takes the flight into account.
  if (helper_) helper_->ModifyBalance(amount, from);
  manager_->AddEnergy(amount);
}

void EnergyService::Consume(int amount) {
  if (!manager_ || amount < 0) return;
  // A spend at 0 energy spends nothing, so nothing counts down.
  const int before = manager_->currentEnergy();
  // The count-down is limited to what is there: spending 10 with 4 left passes -4, and with a
  // balance of -3 it passes 0. The manager still receives the full amount. With infinite energy
  // the counter is left alone.
  if (helper_ && !manager_->HasInfiniteEnergy())
    helper_->ModifyBalance(-std::min(amount, before < 0 ? 0 : before), {});
  manager_->ConsumeEnergy(amount);
}

}  // namespace hollin
