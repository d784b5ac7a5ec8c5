#pragma once
// A list of handlers raised together, in the order they were added.
// Invoke walks a snapshot taken when it starts: a handler added during Invoke is first called on the next
// Invoke, and a handler removed during Invoke is still called this time if it had not been reached.
// An exception thrown by a handler propagates out of Invoke and the remaining handlers are not called;
// callers that must not fail wrap the call (the engine's callbacks do).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/delegate.h"

namespace platform {

template <class... A>
class Event {
 public:
  using Handler = Delegate<void(A...)>;

  void Add(Handler handler) {
    if (!handler) return;
    Own().push_back(std::move(handler));
  }

  // Drops the last entry equal to handler, like unsubscribing the most recent subscription; no-op if absent.
  void Remove(const Handler& handler) {
    if (!handlers_) return;
    auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
    if (found == handlers_->rend()) return;
    const auto index = std::distance(found, handlers_->rend()) - 1;
    std::vector<Handler>& own = Own();
    own.erase(own.begin() + index);
    if (own.empty()) handlers_.reset();
  }

  void Invoke(A... args) const {
    // A held list is never changed in place (Own), so holding it is the snapshot.
    std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler(args...);
  }

  bool empty() const { return !handlers_; }
  std::size_t size() const { return handlers_ ? handlers_->size() : 0; }
  void Clear() { handlers_.reset(); }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  // The list to change: this one when nothing else holds it, else a copy, so that a running Invoke's
  // snapshot and a copied Event keep theirs. Copying on every change made adding n handlers cost n².
  std::vector<Handler>& Own() {
    if (!handlers_) {
      handlers_ = std::make_shared<std::vector<Handler>>();
    } else if (handlers_.use_count() > 1) {
      handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }
    return *handlers_;
  }

  std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace platform
