#pragma once
// Slot timers ask the board on screen to refresh when their time is up, so the modules pick the
// components of the item's new state.

namespace hollin {

class InventoryService;
class SignalBus;

// Fires MergeGridUpdatedSignal for the active grid; nothing without a bus, a service or an active grid.
void FireActiveGridUpdated(SignalBus* signalBus, InventoryService* inventoryService);

// The registry's bus, or null.
SignalBus* RegistrySignalBus();

}  // namespace hollin
