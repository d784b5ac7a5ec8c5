#pragma once
// After a merge: a special bubble holding loot, for a family the special bubble config does not
// exclude, whenever a high-value video can open it, else by that config's chance.

#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class SpawnSpecialBubbleItemModule : public AbstractTriggerModule {
 public:
  // `bubbleConfig` is the special BubbleItemConfig (named by bubbleChanceConfigID). All three must
  // outlive the module.
  SpawnSpecialBubbleItemModule(MergeEngine& engine, const SpecialBubbleConfiguration& specialConfig,
                               const BubbleItemConfig& bubbleConfig)
      : engine_(&engine), specialConfig_(&specialConfig), bubbleConfig_(&bubbleConfig) {}
  // Draws the chance unless a high-value video is available.
  bool IsApplicable(const MergeItemPtr& item) override;
  // A SpecialBubbleBonusTriggerResult, or an empty result without a free slot or a loot item.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
  const SpecialBubbleConfiguration* specialConfig_;
  const BubbleItemConfig* bubbleConfig_;
};

}  // namespace hollin
