/*
 * Looks up a character's pause by a linear scan and returns a copy, so callers hold no pointer
 * into pauseChar.
 */
#include "ui/components/type_writer_config.h"

#include <algorithm>

namespace hollin {

CharTypeProperty TypeWriterConfig::GetSpeedForChar(char16_t character) const {
  auto found = std::find_if(pauseChar.begin(), pauseChar.end(), [character](const CharTypeProperty& entry) {
    return entry.character == character;
  });
  return found != pauseChar.end() ? *found : CharTypeProperty{};
}

}  // namespace hollin
