/*
 * Looks up the active grid at the moment of firing, so a timer that ends after the active grid has
 * changed refreshes the new one, not the one it started on.
 */
#include "merge_board/slot_views/timers/active_grid_refresh.h"

#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"

namespace hollin {

void FireActiveGridUpdated(SignalBus* signalBus, InventoryService* inventoryService) {
  if (signalBus == nullptr || inventoryService == nullptr) return;
  const std::shared_ptr<MergeGrid>& grid = inventoryService->ActiveMergeGrid();
  if (grid) signalBus->Fire(MergeGridUpdatedSignal{grid});
}

SignalBus* RegistrySignalBus() {
  // A null result can be passed straight to FireActiveGridUpdated.
  SignalBusService* service = SignalBusService::TryGet();
  return service != nullptr ? &service->SignalBus() : nullptr;
}

}  // namespace hollin
