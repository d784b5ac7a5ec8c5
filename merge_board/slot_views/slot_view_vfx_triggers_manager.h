#pragma once
// A slot view's queue of one-shot effects (a merge flash, a punch of the item), read by the modules at
// the next refresh and emptied by it. One trigger per concrete type: the first one queued wins.

#include <memory>
#include <vector>

#include "platform/engine/cached_cast.h"

namespace hollin {

// Marker of the trigger records.
class ISlotViewVfxTrigger {
 public:
  virtual ~ISlotViewVfxTrigger() = default;
};

class SlotViewVfxTriggersManager {
 public:
  // Dropped, with its values, when a trigger of exactly its type is already queued.
  void Add(std::unique_ptr<ISlotViewVfxTrigger> trigger);
  template <class T>
  void Add() {
    Add(std::make_unique<T>());
  }
  // The first queued trigger that is a T, or null.
  template <class T>
  T* Get() const {
    return platform::FirstCast<T>(vfxTriggers_);
  }
  template <class T>
  bool Has() const {
    return Get<T>() != nullptr;
  }
  bool HasAnyVfx() const { return !vfxTriggers_.empty(); }
  void Clear() { vfxTriggers_.clear(); }

 private:
  std::vector<std::unique_ptr<ISlotViewVfxTrigger>> vfxTriggers_;
};

}  // namespace hollin
