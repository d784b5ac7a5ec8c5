#pragma once
// Hands a new subscriber of a signal type the current value at once, inside Subscribe, so that late
// subscribers (a counter view opened after the balance changed) start from the present state.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "frame/log/log.h"
#include "frame/signals/signal_type_key.h"
#include "frame/utils/type_name.h"

namespace hollin {

class SignalSubscriptionInitializer {
 public:
  // One per signal type: a second registration is refused with an error log and the first stays.
  template <class T>
  void Register(std::function<T()> current) {
    auto key = signal_detail::KeyOf<T>();
    if (initializers_.contains(key)) {
      Log::Error("Only one subscription initializer can be registered per signal type (" + TypeName<T>() +
                 ").");
      return;
    }
    initializers_.emplace(key, [current = std::move(current)]() -> std::shared_ptr<const void> {
      return std::make_shared<const T>(current());
    });
  }

  template <class T>
  void Unregister() {
    initializers_.erase(signal_detail::KeyOf<T>());
  }

  template <class T>
  bool Has() const {
    return initializers_.contains(signal_detail::KeyOf<T>());
  }

  // The current value of T, or null when no initializer is registered.
  template <class T>
  std::shared_ptr<const T> Current() const {
    auto found = initializers_.find(signal_detail::KeyOf<T>());
    if (found == initializers_.end()) return nullptr;
    return std::static_pointer_cast<const T>(found->second());
  }

 private:
  std::unordered_map<signal_detail::TypeKey, std::function<std::shared_ptr<const void>()>> initializers_;
};

}  // namespace hollin
