#pragma once
// The player's energy for the rest of the game: it builds the one EnergyManager every board shares
// (from the energy config and the saved "energyData"), flies energy gains to the HUD counter ("Energy" /
// "Hud") and counts spends down, and republishes every change as EnergyUpdatedSignal with the visual
// balance. A late subscriber gets the current state at once.
//
// Its row comes right before the inventory service, whose boards take the manager when they are built:
// Start installs Hook<IEnergyServiceHook>, Dispose takes it back. The manager's state is written into
// "energyData" before every save; a new player (no record, or the new document's empty one) starts at
// the cap, and so does a record that does not read (logged and kept aside).

#include <memory>

#include "economy/i_energy_service_hook.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class EnergyConfig;
class EnergyManager;
class GameDataService;
class ResourceDooberingHelper;
class SignalBus;
struct EnergyUpdatedSignal;

class EnergyService final : public AbstractService<EnergyService>, public IEnergyServiceHook {
 public:
  static constexpr const char* TARGET_GROUP_ID = "Energy";
  static constexpr const char* TARGET_HUD_UID = "Hud";
  static constexpr const char* SAVE_KEY = "energyData";
  static constexpr const char* SAVE_PACKER_NAME = "EnergyService";

  EnergyService();
  ~EnergyService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  int Balance() const;
  // Never below 0.
  int VisualBalance() const;
  // The shared manager; null before Start.
  EnergyManager* Manager() override { return manager_.get(); }

  // A gain flying from `from` (may be empty); a negative amount is a spend.
  void Add(int amount, const platform::Ptr<platform::Transform>& from = {});
  // A spend; negative amounts are ignored.
  void Consume(int amount);

 private:
  void OnEnergyStateUpdated(int balance, int change);
  EnergyUpdatedSignal CurrentState() const;

  EnergyConfig* config_ = nullptr;
  SignalBus* signalBus_ = nullptr;
  GameDataService* save_ = nullptr;
  std::unique_ptr<EnergyManager> manager_;
  std::unique_ptr<ResourceDooberingHelper> helper_;
  bool initializerRegistered_ = false;
};

}  // namespace hollin
