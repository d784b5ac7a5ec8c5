#pragma once
// The world steps that the chain tools may give generated missions.

#include <vector>

#include "missions/toggles/toggling_step.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class WorldContainerList : public platform::ScriptableObject {
 public:
  std::vector<TogglingStep*> togglingSteps;

  PLATFORM_RECORD(WorldContainerList, togglingSteps)
};

}  // namespace hollin
