#pragma once

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

// Designer values a new game starts from.
class GameInitialValuesSetup : public platform::ScriptableObject {
 public:
  int spendingBehaviourCooldownSeconds = 0;
  PLATFORM_RECORD(GameInitialValuesSetup, spendingBehaviourCooldownSeconds)

  int SpendingBehaviourCooldownSeconds() const { return spendingBehaviourCooldownSeconds; }
};

}  // namespace hollin
