#pragma once
// A bubble whose timer ended (and that is not being opened) pops into the bubble config's unopened
// item.

#include <string>

#include "merge_engine/modules/abstract_trigger_module.h"

namespace hollin {

class MergeEngine;

class BubbleTimeoutPopModule : public AbstractTriggerModule {
 public:
  BubbleTimeoutPopModule(MergeEngine& engine, std::string unopenedBubbleItemTemplateId);
  bool IsApplicable(const MergeItemPtr& item) override;
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override;

 private:
  MergeEngine* engine_;
  std::string unopenedBubbleItemTemplateId_;
};

}  // namespace hollin
