#pragma once
// A config that gameplay extends at run time beyond what it loaded (MergeItemsRegistry takes replacement
// item configs). ResetOverrides drops those changes; the config then answers with what it loaded.

namespace hollin {

// A config that adds entries at run time; called after it was restored from its snapshot, to drop
// what the snapshot does not hold.
class IResettableConfig {
 public:
  virtual ~IResettableConfig() = default;
  virtual void ResetOverrides() = 0;
};

}  // namespace hollin
