#pragma once
// A tap or automatic chain: its modules in order; the first that applies decides.

#include <memory>
#include <vector>

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class TriggerModuleCollection {
 public:
  void AddModule(std::unique_ptr<AbstractTriggerModule> module);
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *module;
    AddModule(std::move(module));
    return ref;
  }
  int Count() const { return static_cast<int>(modules_.size()); }

  // The result of the first module that applies, or null; the board is not changed.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item);

 private:
  std::vector<std::unique_ptr<AbstractTriggerModule>> modules_;
};

}  // namespace hollin
