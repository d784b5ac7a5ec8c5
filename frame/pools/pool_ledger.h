#pragma once
// The bookkeeping both pools share: which items are parked (handed out last-in first-out) and which are
// lent. Taking back an item that is not lent is logged and refused, so no item is ever lent twice.

#include <algorithm>
#include <vector>

#include "frame/log/log.h"
#include "frame/pools/pool_messages.h"

namespace hollin {

template <class T>
class PoolLedger {
 public:
  bool HasParked() const { return !parked_.empty(); }
  void Park(T& item) { parked_.push_back(&item); }

  // The most recently parked item, now lent; there must be one (HasParked).
  T& Lend() {
    T* item = parked_.back();
    parked_.pop_back();
    lent_.push_back(item);
    return *item;
  }

  // Parks a lent item again; false (logged) when it is not lent.
  bool Return(T& item) {
    auto found = std::find(lent_.begin(), lent_.end(), &item);
    if (found == lent_.end()) {
      Log::Error(NOT_LENT_MESSAGE);
      return false;
    }
    lent_.erase(found);
    return true;
  }

  // The most recently lent item still out, or null.
  T* LastLent() const { return lent_.empty() ? nullptr : lent_.back(); }
  void ClearParked() { parked_.clear(); }

  int LentCount() const { return static_cast<int>(lent_.size()); }
  int ParkedCount() const { return static_cast<int>(parked_.size()); }

 private:
  std::vector<T*> parked_;
  std::vector<T*> lent_;
};

}  // namespace hollin
