#pragma once

namespace hollin {

// A config that adds entries at run time; called after it was restored from its snapshot, to drop
// what the snapshot does not hold.
class IResettableConfig {
 public:
  virtual ~IResettableConfig() = default;
  virtual void ResetOverrides() = 0;
};

}  // namespace hollin
