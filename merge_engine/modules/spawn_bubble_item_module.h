#pragma once
// After a merge: by the regular bubble config's chance for the merged item, a copy of it spawns inside
// a bubble in a random free slot.

#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class SpawnBubbleItemModule : public AbstractTriggerModule {
 public:
  // Both must outlive the module.
  SpawnBubbleItemModule(MergeEngine& engine, const BubbleItemConfig& bubbleConfig)
      : engine_(&engine), bubbleConfig_(&bubbleConfig) {}
  // Draws the chance.
  bool IsApplicable(const MergeItemPtr& item) override;
  // A BubbleBonusTriggerResult, or an empty result without a free slot.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
  const BubbleItemConfig* bubbleConfig_;
};

}  // namespace hollin
