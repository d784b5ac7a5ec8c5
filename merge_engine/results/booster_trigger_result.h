#pragma once
// The base of the tap boosters' results. Applying one uses the booster: one charge when it holds more
// than one (ItemWithChargesComponent), else it leaves its slot or turns into its follow-up item. A
// result whose booster has left the board meanwhile (merged, sold) applies nothing.

#include "merge_engine/results/trigger_result.h"

namespace hollin {

class MergeEngine;

class BoosterTriggerResult : public TriggerResult {
 public:
  BoosterTriggerResult(MergeEngine& engine, MergeItemPtr booster)
      : TriggerResult(std::move(booster)), engine_(&engine) {}

 protected:
  MergeEngine& Engine() const { return *engine_; }
  bool BoosterOnBoard() const;
  void ConsumeBooster();

 private:
  MergeEngine* engine_;
};

}  // namespace hollin
