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
    auto next = std::make_shared<std::vector<Handler>>(handlers_ ? *handlers_ : std::vector<Handler>{});
    next->push_back(std::move(handler));
    handlers_ = std::move(next);
  }

  // Drops the last entry equal to handler, like unsubscribing the most recent subscription; no-op if absent.
  void Remove(const Handler& handler) {
    if (!handlers_) return;
    auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
    if (found == handlers_->rend()) return;
    auto next = std::make_shared<std::vector<Handler>>(*handlers_);
    next->erase(next->begin() + (std::distance(found, handlers_->rend()) - 1));
    handlers_ = next->empty() ? nullptr : std::move(next);
  }

  void Invoke(A... args) const {
    // The list is never changed in place, so holding it is the snapshot.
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
  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace platform
