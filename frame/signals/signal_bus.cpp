#include "frame/signals/signal_bus.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

#include "platform/engine/debug.h"
#include "platform/engine/player_loop.h"

namespace hollin {

using signal_detail::Route;
using signal_detail::Subscription;
using signal_detail::TypeKey;

struct SignalBus::State {
  struct Pending {
    std::shared_ptr<Subscription> subscription;
    std::shared_ptr<const void> signal;  // points into the bus's copy of the fired signal
  };

  // Each list is replaced, never changed in place, so a delivery holding one holds a snapshot.
  std::unordered_map<TypeKey, std::shared_ptr<const SubscriptionList>> lists;
  uint64_t nextOrder = 0;
  std::vector<Pending> lateUpdate;
  std::vector<Pending> fixedUpdate;

  std::vector<Pending>& QueueOf(InvokeTime time) {
    return time == InvokeTime::FixedUpdate ? fixedUpdate : lateUpdate;
  }

  // Signals fired while the queue is delivered wait for the next run of the phase.
  static void DeliverQueued(std::vector<Pending>& queue) {
    std::vector<Pending> due;
    due.swap(queue);
    for (const Pending& pending : due) {
      if (pending.subscription->active) SignalBus::Deliver(*pending.subscription, pending.signal.get());
    }
  }
};

SignalBus::SignalBus() : state_(std::make_shared<State>()) {
  // The bus's phases ride on the frame loop for as long as the bus lives.
  std::weak_ptr<State> weak = state_;
  platform::PlayerLoop::Add(platform::Timing::LateUpdate, [weak] {
    auto state = weak.lock();
    if (!state) return true;
    State::DeliverQueued(state->lateUpdate);
    return false;
  });
  platform::PlayerLoop::Add(platform::Timing::FixedUpdate, [weak] {
    auto state = weak.lock();
    if (!state) return true;
    State::DeliverQueued(state->fixedUpdate);
    return false;
  });
}

SignalBus::~SignalBus() {
  // A handler may tear the bus down in the middle of a Fire: the rest of that delivery must not reach
  // receivers that went away with it.
  for (auto& [key, list] : state_->lists) {
    for (const auto& subscription : *list) subscription->active = false;
  }
}

const SignalBus::SubscriptionList* SignalBus::ListOf(TypeKey key) const {
  auto found = state_->lists.find(key);
  return found == state_->lists.end() ? nullptr : found->second.get();
}

std::size_t SignalBus::CountOf(TypeKey key) const {
  const SubscriptionList* list = ListOf(key);
  return list == nullptr ? 0 : list->size();
}

void SignalBus::Insert(TypeKey key, std::shared_ptr<Subscription> subscription) {
  auto& state = *state_;
  subscription->order = state.nextOrder++;
  auto& slot = state.lists[key];
  auto next = std::make_shared<SubscriptionList>(slot ? *slot : SubscriptionList{});
  next->push_back(std::move(subscription));
  slot = std::move(next);
}

void SignalBus::Remove(TypeKey key, const Subscription* subscription) {
  auto& state = *state_;
  auto found = state.lists.find(key);
  if (found == state.lists.end()) return;
  auto next = std::make_shared<SubscriptionList>();
  next->reserve(found->second->size());
  for (const auto& entry : *found->second) {
    if (entry.get() == subscription) {
      entry->active = false;
    } else {
      next->push_back(entry);
    }
  }
  if (next->empty()) {
    state.lists.erase(found);
  } else {
    found->second = std::move(next);
  }
}

void SignalBus::Dispatch(const Route* routes, std::size_t count, const void* signal,
                         std::shared_ptr<const void> (*copy)(const void*)) {
  // Held so that a handler tearing the bus down cannot pull the state from under this loop.
  std::shared_ptr<State> state = state_;

  struct Target {
    const std::shared_ptr<Subscription>* subscription;
    const Route* route;
  };
  struct Snapshot {
    std::shared_ptr<const SubscriptionList> list;
    const Route* route;
  };
  std::vector<Snapshot> snapshots;
  snapshots.reserve(count);
  std::size_t total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    auto found = state->lists.find(routes[i].key);
    if (found == state->lists.end()) continue;
    snapshots.push_back(Snapshot{found->second, &routes[i]});
    total += found->second->size();
  }
  if (total == 0) return;

  std::vector<Target> targets;
  targets.reserve(total);
  bool deferred = false;
  for (const Snapshot& snapshot : snapshots) {
    for (const auto& subscription : *snapshot.list) {
      targets.push_back(Target{&subscription, snapshot.route});
      deferred = deferred || subscription->time != InvokeTime::Immediate;
    }
  }
  // Lists of different types interleave by subscription order.
  if (snapshots.size() > 1) {
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
      return (*a.subscription)->order < (*b.subscription)->order;
    });
  }

  // Copied before any handler runs, so deferred subscribers see the signal as it was fired.
  std::shared_ptr<const void> copied = deferred ? copy(signal) : nullptr;
  for (const Target& target : targets) {
    const auto& subscription = *target.subscription;
    if (!subscription->active) continue;
    if (subscription->time == InvokeTime::Immediate) {
      Deliver(*subscription, target.route->cast(signal));
      continue;
    }
    state->QueueOf(subscription->time)
        .push_back(State::Pending{subscription,
                                  std::shared_ptr<const void>(copied, target.route->cast(copied.get()))});
  }
}

void SignalBus::Deliver(const Subscription& subscription, const void* signal) {
  try {
    subscription.Invoke(signal);
  } catch (...) {
    platform::Debug::LogException(std::current_exception());
  }
}

}  // namespace hollin
