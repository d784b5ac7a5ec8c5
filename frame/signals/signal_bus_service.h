#pragma once
// Holds the game's one signal bus; registered second in the boot, right after the references.

#include "frame/services/abstract_service.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_subscription_initializer.h"

namespace hollin {

class SignalBusService final : public AbstractService<SignalBusService> {
 public:
  hollin::SignalBus& SignalBus() { return bus_; }
  hollin::SignalSubscriptionInitializer& SignalSubscriptionInitializer() {
    return bus_.SubscriptionInitializer();
  }

 private:
  hollin::SignalBus bus_;
};

}  // namespace hollin
