#pragma once
// Designer settings of typed-out texts: the typing speed and the pause after particular characters;
// a config asset.

#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct CharTypeProperty {
  char16_t character = 0;
  float pauseTime = 0;  // seconds
  PLATFORM_RECORD(CharTypeProperty, character, pauseTime)
};

class TypeWriterConfig : public platform::ScriptableObject {
 public:
  std::vector<CharTypeProperty> pauseChar;
  float typingSpeed = 0;
  PLATFORM_RECORD(TypeWriterConfig, pauseChar, typingSpeed)

  // The first entry for the character; an empty entry (character 0, no pause) when none is listed.
  CharTypeProperty GetSpeedForChar(char16_t character) const;
};

}  // namespace hollin
