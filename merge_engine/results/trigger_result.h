#pragma once
// The base of every rule-chain result. A module computes a result without touching the board; the
// caller inspects it and may call Apply, which performs the change once (later calls do nothing).

#include "merge_engine/items/merge_item.h"

namespace hollin {

class TriggerResult {
 public:
  TriggerResult() = default;
  explicit TriggerResult(MergeItemPtr triggeredItem) : triggeredItem_(std::move(triggeredItem)) {}
  virtual ~TriggerResult() = default;
  TriggerResult(const TriggerResult&) = delete;
  TriggerResult& operator=(const TriggerResult&) = delete;

  const MergeItemPtr& TriggeredItem() const { return triggeredItem_; }
  bool IsApplied() const { return applied_; }

  // Performs the deferred change the first time it is called on an applicable result.
  void Apply();

 protected:
  // False when the result describes a refusal; Apply then does nothing.
  virtual bool CanApply() const { return false; }
  virtual void OnApply() {}

 private:
  MergeItemPtr triggeredItem_;
  bool applied_ = false;
};

}  // namespace hollin
