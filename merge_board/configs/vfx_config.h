#pragma once
// The world effect of a completed mission whose config names none of its own.

#include "missions/properties/mission_custom_properties.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class VfxConfig : public platform::ScriptableObject {
 public:
  MissionPfxProperties genericMissionPfxProperties;

  PLATFORM_RECORD(VfxConfig, genericMissionPfxProperties)
};

}  // namespace hollin
