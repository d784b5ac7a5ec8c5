#pragma once
// A pool of plain objects, filled at once with default-constructed items. Spawning returns the most
// recently returned item (growing when empty); despawning an item that is not lent is ignored.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "frame/log/log.h"
#include "frame/pools/pool_messages.h"
#include "platform/engine/event.h"

namespace hollin {

template <class T>
class ObjectPool {
 public:
  ObjectPool(int growth, int initialSize) : growth_(growth) {
    if (growth < 1) throw std::invalid_argument("A pool grows by at least one item");
    for (int i = 0; i < initialSize; ++i) Create();
  }
  ~ObjectPool() { Dispose(); }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  platform::Event<T&> OnItemDespawned;
  platform::Event<T&> OnItemDestroyed;

  T& SpawnItem() {
    if (parked_.empty()) {
      for (int i = 0; i < growth_; ++i) Create();
    }
    T* item = parked_.back();
    parked_.pop_back();
    lent_.push_back(item);
    return *item;
  }

  void DespawnItem(T& item) {
    auto found = std::find(lent_.begin(), lent_.end(), &item);
    if (found == lent_.end()) {
      Log::Error(NOT_LENT_MESSAGE);
      return;
    }
    lent_.erase(found);
    parked_.push_back(&item);
    OnItemDespawned.Invoke(item);
  }

  void DespawnAll() {
    while (!lent_.empty()) DespawnItem(*lent_.back());
  }

  void Dispose() {
    DespawnAll();
    for (auto& item : items_) {
      OnItemDestroyed.Invoke(*item);
      if constexpr (requires(T & value) { value.Dispose(); }) item->Dispose();
    }
    items_.clear();
    parked_.clear();
  }

  int LentCount() const { return static_cast<int>(lent_.size()); }
  int ParkedCount() const { return static_cast<int>(parked_.size()); }

 private:
  void Create() {
    items_.push_back(std::make_unique<T>());
    parked_.push_back(items_.back().get());
  }

  int growth_;
  std::vector<std::unique_ptr<T>> items_;
  std::vector<T*> parked_;
  std::vector<T*> lent_;
};

}  // namespace hollin
