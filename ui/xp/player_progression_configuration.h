#pragma once
// The XP the levels need: the step from level L to L + 1 is base x L^exponent (rounded, halves to
// even), unless an override names the shown level L + 1 with a requiredXP of 0 or more. Levels are
// counted from 0 and shown as level + 1; the overrides are keyed by the shown level.

#include <vector>

#include "frame/configs/i_dynamically_overridable_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct RequiredXPPerLevelPair {
  int level = 0;
  // Negative: no override.
  int requiredXP = -1;
  PLATFORM_RECORD(RequiredXPPerLevelPair, level, requiredXP)
};

class PlayerProgressionConfiguration : public platform::ScriptableObject,
                                       public IDynamicallyOverridableConfig {
 public:
  float base = 25;
  float exponent = 1.05f;
  std::vector<RequiredXPPerLevelPair> requiredXPOverrides;

  // A finite base and exponent of 0 or more, and overrides of shown levels from 1.
  bool IsValid() const;

  PLATFORM_RECORD(PlayerProgressionConfiguration, base, exponent, requiredXPOverrides)
};

}  // namespace hollin
