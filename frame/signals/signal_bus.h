#pragma once
// The game's typed signals. Fire delivers to the subscribers of the signal's type and of the bases it
// declares (signal_bases.h), in subscription order. Immediate subscribers run inside Fire; LateUpdate
// and FixedUpdate subscribers get a copy of the signal in the bus's late-update phase or at the next
// fixed step.
//
// A handler is identified by receiver and member function (platform::Delegate), so unsubscribing with
// a handler built anew removes the earlier subscription, and subscribing the same handler twice at the
// same time is refused. Delivery walks a snapshot: handlers may fire, subscribe and unsubscribe while it
// runs, and a subscription removed before its turn (or before its deferred phase) is not called.
// A throwing handler is written to the engine log and the others still run.
// The deferred phases are frame-loop pollers registered when the bus is made, so make it while the
// engine runs (engine shutdown drops every poller).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "frame/signals/invoke_time.h"
#include "frame/signals/signal_bases.h"
#include "frame/signals/signal_subscription_initializer.h"
#include "frame/signals/signal_type_key.h"
#include "platform/engine/delegate.h"

namespace hollin {

namespace signal_detail {

struct Subscription {
  virtual ~Subscription() = default;
  virtual void Invoke(const void* signal) const = 0;

  uint64_t order = 0;
  InvokeTime time = InvokeTime::Immediate;
  bool active = true;
};

template <class T>
struct TypedSubscription final : Subscription {
  explicit TypedSubscription(platform::Delegate<void(const T&)> h) : handler(std::move(h)) {}
  void Invoke(const void* signal) const override { handler(*static_cast<const T*>(signal)); }

  platform::Delegate<void(const T&)> handler;
};

// How a fired T reaches the subscribers of one of its types (itself or a declared base).
struct Route {
  TypeKey key;
  const void* (*cast)(const void* signal);
};

template <class T, class Target>
const void* Upcast(const void* signal) {
  return static_cast<const Target*>(static_cast<const T*>(signal));
}

template <class T>
std::shared_ptr<const void> CopySignal(const void* signal) {
  return std::make_shared<const T>(*static_cast<const T*>(signal));
}

template <class T, class Current>
void CollectRoutes(std::vector<Route>& routes);

template <class T, class... Bases>
void CollectBaseRoutes(std::vector<Route>& routes, SignalBases<Bases...>) {
  (CollectRoutes<T, Bases>(routes), ...);
}

template <class T, class Current>
void CollectRoutes(std::vector<Route>& routes) {
  static_assert(std::is_base_of_v<Current, T>, "a declared signal base must be a base of the signal");
  for (const Route& route : routes) {
    if (route.key == KeyOf<Current>()) return;  // reached twice through a diamond
  }
  routes.push_back(Route{KeyOf<Current>(), &Upcast<T, Current>});
  CollectBaseRoutes<T>(routes, SignalBaseTypes<Current>{});
}

template <class T>
const std::vector<Route>& RoutesOf() {
  static const std::vector<Route> routes = [] {
    std::vector<Route> collected;
    CollectRoutes<T, T>(collected);
    return collected;
  }();
  return routes;
}

}  // namespace signal_detail

class SignalBus {
 public:
  template <class T>
  using Handler = platform::Delegate<void(const T&)>;

  SignalBus();
  ~SignalBus();
  SignalBus(const SignalBus&) = delete;
  SignalBus& operator=(const SignalBus&) = delete;

  template <class T>
  void Subscribe(Handler<T> handler, InvokeTime time) {
    if (!handler) return;
    auto key = signal_detail::KeyOf<T>();
    if (FindTyped<T>(key, handler, time) != nullptr) return;
    auto subscription = std::make_shared<signal_detail::TypedSubscription<T>>(std::move(handler));
    subscription->time = time;
    Insert(key, subscription);
    if (auto current = initializer_.Current<T>()) Deliver(*subscription, current.get());
  }

  template <class R, class U, class T>
  void Subscribe(R* receiver, void (U::*method)(const T&), InvokeTime time) {
    Subscribe(Handler<T>::From(receiver, method), time);
  }

  template <class T>
  void Unsubscribe(const Handler<T>& handler, InvokeTime time) {
    auto key = signal_detail::KeyOf<T>();
    if (auto* found = FindTyped<T>(key, handler, time)) Remove(key, found);
  }

  template <class R, class U, class T>
  void Unsubscribe(R* receiver, void (U::*method)(const T&), InvokeTime time) {
    Unsubscribe(Handler<T>::From(receiver, method), time);
  }

  template <class T>
  void Fire(const T& signal) {
    const auto& routes = signal_detail::RoutesOf<T>();
    Dispatch(routes.data(), routes.size(), &signal, &signal_detail::CopySignal<T>);
  }

  SignalSubscriptionInitializer& SubscriptionInitializer() { return initializer_; }

  // Subscriptions of exactly type T, at every invoke time.
  template <class T>
  std::size_t SubscriberCount() const {
    return CountOf(signal_detail::KeyOf<T>());
  }

 private:
  struct State;
  using SubscriptionList = std::vector<std::shared_ptr<signal_detail::Subscription>>;

  template <class T>
  const signal_detail::Subscription* FindTyped(signal_detail::TypeKey key, const Handler<T>& handler,
                                               InvokeTime time) const {
    const SubscriptionList* list = ListOf(key);
    if (list == nullptr) return nullptr;
    for (const auto& subscription : *list) {
      if (subscription->time != time) continue;
      if (static_cast<const signal_detail::TypedSubscription<T>&>(*subscription).handler == handler) {
        return subscription.get();
      }
    }
    return nullptr;
  }

  const SubscriptionList* ListOf(signal_detail::TypeKey key) const;
  std::size_t CountOf(signal_detail::TypeKey key) const;
  void Insert(signal_detail::TypeKey key, std::shared_ptr<signal_detail::Subscription> subscription);
  void Remove(signal_detail::TypeKey key, const signal_detail::Subscription* subscription);
  void Dispatch(const signal_detail::Route* routes, std::size_t count, const void* signal,
                std::shared_ptr<const void> (*copy)(const void*));
  static void Deliver(const signal_detail::Subscription& subscription, const void* signal);

  SignalSubscriptionInitializer initializer_;
  std::shared_ptr<State> state_;
};

}  // namespace hollin
