#pragma once
// How a game matcher reaches what it reads. A service is fetched from the registry on first use and
// kept, but only while the registry still holds that instance: a reload disposes services while
// matchers may outlive them, and a matcher must never call (or unsubscribe from) one that is gone.
// Scene controllers the same way. Bus signals are always taken with immediate delivery, from the bus
// registered now.

#include "frame/services/services.h"
#include "frame/signals/invoke_time.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/utils/number_comparison_type.h"

namespace hollin {

template <class T>
class MatcherService {
 public:
  // The service, or null when it is not registered.
  T* Get() {
    T* registered = Lookup();
    if (cached_ != registered) cached_ = registered;
    return cached_;
  }
  void Reset() {
    cached_ = nullptr;
    watched_ = nullptr;
  }

  // Adds receiver.method to the service's event (nothing when the service is absent) and remembers the
  // instance, so that Unwatch removes it from that instance only, and only while it is registered.
  template <class E, class R, class M>
  void Watch(E T::*event, R* receiver, M method) {
    if (T* service = Get()) {
      (service->*event) += E::Handler::From(receiver, method);
      watched_ = service;
    }
  }
  template <class E, class R, class M>
  void Unwatch(E T::*event, R* receiver, M method) {
    if (watched_ != nullptr && watched_ == Lookup()) (watched_->*event) -= E::Handler::From(receiver, method);
  }

 private:
  // Services answer TryGet; scene controllers answer Get (null while their scene is not loaded).
  static T* Lookup() {
    if constexpr (requires { T::TryGet(); }) {
      return T::TryGet();
    } else {
      return T::Get();
    }
  }

  T* cached_ = nullptr;
  T* watched_ = nullptr;
};

template <class S, class R, class U>
void SubscribeSignal(R* receiver, void (U::*handler)(const S&)) {
  if (SignalBusService* service = SignalBusService::TryGet()) {
    service->SignalBus().Subscribe(receiver, handler, InvokeTime::Immediate);
  }
}

template <class S, class R, class U>
void UnsubscribeSignal(R* receiver, void (U::*handler)(const S&)) {
  if (SignalBusService* service = SignalBusService::TryGet()) {
    service->SignalBus().Unsubscribe(receiver, handler, InvokeTime::Immediate);
  }
}

// Whether a comparison's current answer can no longer change while the value only grows: holding
// "at least" holds for good, failing "at most" fails for good, and a value past an exact target stays
// unequal.
inline bool IsFinalForGrowingValue(bool matches, double value, double target, NumberComparisonType type) {
  switch (type) {
    case NumberComparisonType::BiggerOrEqual:
    case NumberComparisonType::Bigger:
      return matches;
    case NumberComparisonType::SmallerOrEqual:
    case NumberComparisonType::Smaller:
      return !matches;
    case NumberComparisonType::Equal:
      return value > target;
    default:
      return false;
  }
}

}  // namespace hollin
