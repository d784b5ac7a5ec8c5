#pragma once
// The item shows the sprite registered under `spriteId` in the SpriteOverridesConfig instead of its
// config's own.

#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class SpriteOverrideCustomProperty : public ICustomItemProperty {
 public:
  std::string spriteId;

  PLATFORM_RECORD(SpriteOverrideCustomProperty, spriteId)
};

}  // namespace hollin
