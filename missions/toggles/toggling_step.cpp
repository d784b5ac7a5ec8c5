/*
 * Keeps a step's stored name and its asset's name equal by setting both from one string.
 */
#include "missions/toggles/toggling_step.h"

namespace hollin {

void TogglingStep::SetName(std::string name) {
  set_name(name);
  // Moved from only after set_name has used it.
  stepName = std::move(name);
}

}  // namespace hollin
