#pragma once
// The world effect of a completed mission whose config names none of its own.

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct MissionPfxProperties {
  platform::PrefabReference missionCompletionPfx;
  // Uniform scale of the created effect.
  float missionCompletionScale = 1;

  PLATFORM_RECORD(MissionPfxProperties, missionCompletionPfx, missionCompletionScale)
};

class VfxConfig : public platform::ScriptableObject {
 public:
  MissionPfxProperties genericMissionPfxProperties;

  PLATFORM_RECORD(VfxConfig, genericMissionPfxProperties)
};

}  // namespace hollin
