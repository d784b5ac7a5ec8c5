#pragma once
// Lists lent for the length of one operation, so hot paths that need a scratch list each call (the slot
// view refresh) do not allocate. A lent list comes back empty, with the capacity it grew to, when its
// handle goes, also when the operation ends with an exception. Main thread only.

#include <vector>

#include "frame/pools/object_pool.h"

namespace hollin {

template <class T>
class ListPool {
 public:
  class Handle {
   public:
    explicit Handle(std::vector<T>& list) : list_(&list) {}
    Handle(Handle&& other) noexcept : list_(other.list_) { other.list_ = nullptr; }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle() {
      if (list_ == nullptr) return;
      list_->clear();
      Pool().DespawnItem(*list_);
    }

    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

   private:
    std::vector<T>* list_;
  };

  // An empty list, lent until the handle goes.
  static Handle Get() {
    std::vector<T>& list = Pool().SpawnItem();
    list.clear();
    return Handle(list);
  }

  static int LentCount() { return Pool().LentCount(); }

 private:
  static ObjectPool<std::vector<T>>& Pool() {
    static ObjectPool<std::vector<T>> pool(1, 0);
    return pool;
  }
};

}  // namespace hollin
