#pragma once
// The move chain: what dragging the item of slot A onto slot B does when no merge applies.

#include <memory>
#include <vector>

#include "merge_engine/results/move_result.h"

namespace hollin {

class AbstractMoveModule {
 public:
  virtual ~AbstractMoveModule() = default;
  virtual bool IsApplicable(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB) = 0;
  // Called only when applicable; never changes the board.
  virtual std::shared_ptr<MoveResult> Process(const InventorySlotPtr& slotA,
                                              const InventorySlotPtr& slotB) = 0;
};

class MoveModuleCollection {
 public:
  void AddModule(std::unique_ptr<AbstractMoveModule> module);
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *module;
    AddModule(std::move(module));
    return ref;
  }
  int Count() const { return static_cast<int>(modules_.size()); }

  // The first applicable module's result, or a fresh invalid result.
  std::shared_ptr<MoveResult> Process(const InventorySlotPtr& slotA, const InventorySlotPtr& slotB);

 private:
  std::vector<std::unique_ptr<AbstractMoveModule>> modules_;
};

}  // namespace hollin
