#pragma once
// An event that an SDK's worker thread raises while the main thread adds and removes handlers. The
// handler list is replaced under a lock and raised from a snapshot taken under it, outside the lock,
// so a handler may subscribe or unsubscribe without a deadlock. Otherwise as platform::Event.

#include <mutex>
#include <utility>

#include "platform/engine/event.h"

namespace platform::sdk {

template <class... A>
class SdkEvent {
 public:
  using Handler = typename Event<A...>::Handler;

  void Add(Handler handler) {
    std::lock_guard lock(mutex_);
    event_.Add(std::move(handler));
  }
  void Remove(const Handler& handler) {
    std::lock_guard lock(mutex_);
    event_.Remove(handler);
  }
  void Invoke(A... args) const {
    Event<A...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = event_;
    }
    snapshot.Invoke(args...);
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    event_.Clear();
  }

  SdkEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  SdkEvent& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  mutable std::mutex mutex_;
  Event<A...> event_;
};

}  // namespace platform::sdk
