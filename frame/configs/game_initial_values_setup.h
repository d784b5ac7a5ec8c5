#pragma once
// Start values of a new game, set by the designers: for now the spending behaviour's cooldown, in seconds.
// A config asset like the others, read-only at run time; a field its file leaves out stays 0.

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
