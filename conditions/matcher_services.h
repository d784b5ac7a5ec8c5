#pragma once
// How a game matcher reaches what it reads. A service is fetched from the registry on first use and
// kept, but only while the registry still holds that instance: a reload disposes services while
// matchers may outlive them, and a matcher must never call (or unsubscribe from) one that is gone.
// Scene controllers and neighbours behind hooks the same way. Bus signals are always taken with immediate
// delivery, from the bus registered now.

#include "frame/hooks/frame_hooks.h"
#include "frame/services/services.h"
#include "frame/signals/invoke_time.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/utils/number_comparison_type.h"

namespace hollin {

// Services answer TryGet; scene controllers answer Get (null while their scene is not loaded).
template <class T>
struct RegisteredService {
  static T* Find() {
    if constexpr (requires { T::TryGet(); }) {
      return T::TryGet();
    } else {
      return T::Get();
    }
  }
};

// A neighbour reached through its hook: null until its owner installs it.
template <class I>
struct InstalledHook {
  static I* Find() { return Hook<I>::IsSet() ? &Hook<I>::Get() : nullptr; }
};

template <class T, class Lookup>
class MatcherSource {
 public:
  // The source, or null when it is absent.
  T* Get() {
    T* present = Lookup::Find();
    if (cached_ != present) cached_ = present;
    return cached_;
  }
  // Drops the cache; what is watched stays known, so that the Deinitialize of a disposed matcher's
  // destruction still lets it go.
  void Reset() { cached_ = nullptr; }

  // Adds receiver.method to the source's event (nothing when the source is absent) and remembers the
  // instance, so that Unwatch removes it from that instance only, and only while it is still present.
  template <class E, class R, class M>
  void Watch(E T::*event, R* receiver, M method) {
    if (T* source = Get()) {
      (source->*event) += E::Handler::From(receiver, method);
      watched_ = source;
    }
  }
  template <class E, class R, class M>
  void Unwatch(E T::*event, R* receiver, M method) {
    if (watched_ != nullptr && watched_ == Lookup::Find())
      (watched_->*event) -= E::Handler::From(receiver, method);
  }

 private:
  T* cached_ = nullptr;
  T* watched_ = nullptr;
};

template <class T>
using MatcherService = MatcherSource<T, RegisteredService<T>>;
template <class I>
using MatcherHook = MatcherSource<I, InstalledHook<I>>;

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
