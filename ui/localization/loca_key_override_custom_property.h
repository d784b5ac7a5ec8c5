#pragma once
// Text keys that replace an item's usual ones; an empty key keeps the usual one.

#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class LocaKeyOverrideCustomProperty : public ICustomItemProperty {
 public:
  std::string titleKeyOverride;
  std::string descKeyOverride;
  std::string timeLockTitleOverride;
  std::string timeLockDescOverride;
  std::string familyKeyOverride;
  std::string noEffectKeyOverride;

  PLATFORM_RECORD(LocaKeyOverrideCustomProperty, titleKeyOverride, descKeyOverride, timeLockTitleOverride,
                  timeLockDescOverride, familyKeyOverride, noEffectKeyOverride)
};

}  // namespace hollin
