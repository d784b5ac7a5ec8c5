#pragma once
// Whether a high-value rewarded video can be shown now. The ads side answers it; until its owner
// installs an implementation with Hook<IHighRevenueRvHook>::Set, no such video exists.

#include "frame/hooks/frame_hooks.h"

namespace hollin {

class IHighRevenueRvHook {
 public:
  virtual ~IHighRevenueRvHook() = default;
  virtual bool HighRevenueRvAvailable() const { return false; }
};

}  // namespace hollin
