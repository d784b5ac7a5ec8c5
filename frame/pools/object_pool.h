#pragma once
// A pool of plain objects, filled at once with default-constructed items. Spawning returns the most
// recently returned item (growing when empty); despawning an item that is not lent is ignored.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "frame/pools/pool_ledger.h"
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
    if (!ledger_.HasParked()) {
      for (int i = 0; i < growth_; ++i) Create();
    }
    return ledger_.Lend();
  }

  void DespawnItem(T& item) {
    if (!ledger_.Return(item)) return;
    ledger_.Park(item);
    OnItemDespawned.Invoke(item);
  }

  void DespawnAll() {
    while (T* item = ledger_.LastLent()) DespawnItem(*item);
  }

  void Dispose() {
    DespawnAll();
    for (auto& item : items_) {
      OnItemDestroyed.Invoke(*item);
      if constexpr (requires(T & value) { value.Dispose(); }) item->Dispose();
    }
    items_.clear();
    ledger_.ClearParked();
  }

  int LentCount() const { return ledger_.LentCount(); }
  int ParkedCount() const { return ledger_.ParkedCount(); }

 private:
  void Create() {
    items_.push_back(std::make_unique<T>());
    ledger_.Park(*items_.back());
  }

  int growth_;
  std::vector<std::unique_ptr<T>> items_;
  PoolLedger<T> ledger_;
};

}  // namespace hollin
