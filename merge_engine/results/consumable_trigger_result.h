#pragma once
// Tapping a consumable: it is used up, and its value charges the grid's generators fed by its type.

#include <string>

#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class ConsumableTriggerResult : public TriggerResult {
 public:
  ConsumableTriggerResult(MergeEngine& engine, MergeItemPtr consumable, std::string consumableType,
                          int consumableValue);

  bool CanConsume() const { return true; }
  const std::string& ConsumableType() const { return type_; }
  int ConsumableValue() const { return value_; }

 protected:
  bool CanApply() const override { return true; }
  void OnApply() override;

 private:
  MergeEngine* engine_;
  std::string type_;
  int value_;
};

}  // namespace hollin
