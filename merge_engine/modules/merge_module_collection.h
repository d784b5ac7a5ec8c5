#pragma once
// The merge chain: what dropping an item (or none, for a tap on a transformer) on a target does.

#include <memory>
#include <vector>

#include "merge_engine/results/merge_result.h"

namespace hollin {

class AbstractMergeModule {
 public:
  virtual ~AbstractMergeModule() = default;
  // `dropped` may be null.
  virtual bool IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) = 0;
  // Called only when applicable; never changes the board.
  virtual std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target) = 0;
};

class MergeModuleCollection {
 public:
  void AddModule(std::unique_ptr<AbstractMergeModule> module);
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *module;
    AddModule(std::move(module));
    return ref;
  }
  int Count() const { return static_cast<int>(modules_.size()); }

  // The first applicable module's result, or a fresh invalid result.
  std::shared_ptr<MergeResult> Process(const MergeItemPtr& dropped, const MergeItemPtr& target);

 private:
  std::vector<std::unique_ptr<AbstractMergeModule>> modules_;
};

}  // namespace hollin
