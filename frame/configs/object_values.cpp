/*
 * Logs the warning TryGetAtIndex gives for a null or wrongly typed entry.
 */
#include "frame/configs/object_values.h"

namespace hollin {

void ObjectValues::WarnNotOfType(int index, const std::string& typeName) const {
  Log::Warning("Value " + std::to_string(index) + " of " + name() + " is not of type " + typeName + ".");
}

}  // namespace hollin
