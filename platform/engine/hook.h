#pragma once
// A designer-wired event field: builders add listeners, the component raises it.
// Listeners run in the order added, on a snapshot (one added while raising waits for the next time);
// a throwing listener is logged and the others still run.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/guarded_call.h"

namespace platform {

template <class... A>
class Hook {
 public:
  using Listener = std::function<void(A...)>;

  std::size_t AddListener(Listener listener) {
    std::size_t id = nextId_++;
    if (listener) listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(std::size_t id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }

  bool empty() const { return listeners_.empty(); }
  std::size_t count() const { return listeners_.size(); }

  void Invoke(A... args) const {
    auto snapshot = listeners_;
    for (auto& entry : snapshot) GuardedCall([&] { entry.listener(args...); });
  }

 private:
  struct Entry {
    std::size_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::size_t nextId_ = 1;
};

}  // namespace platform
