/*
 * Raises events for arriving entities and, on destruction, fires a state signal carrying false and
 * its own pointer, provided the bus service still exists.
 */
#include "economy/doobering/simple_doobering_target.h"

#include <utility>

#include "economy/doobering/doobering_operation.h"
#include "frame/signals/signal_bus_service.h"

namespace hollin {

void SimpleDooberingTarget::Configure(std::string groupId, std::string targetUid) {
  groupId_ = std::move(groupId);
  targetUid_ = std::move(targetUid);
}

void SimpleDooberingTarget::OnDestroy() {
  if (SignalBusService* bus = SignalBusService::TryGet())
    bus->SignalBus().Fire(DooberTargetStateChangedSignal{false, this});
}

void SimpleDooberingTarget::OnEntityHit(const DooberingOperation& operation) {
  onEntityHit.Invoke();
  // Compares for equality: with a TotalValue of 5, the event comes when CompletedValue reads 5.
  if (operation.CompletedValue() == operation.TotalValue) onLastEntityHit.Invoke();
}

}  // namespace hollin
