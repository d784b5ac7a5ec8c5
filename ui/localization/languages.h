#pragma once
// The game's languages. Member names are stored as text (the "LANGUAGE_SETTING_KEY" preference) and name
// the language tables, so a member is never renamed.

#include "platform/engine/enum_names.h"

namespace hollin {

PLATFORM_ENUM(Languages, int, English = 0, German = 1, Italian = 2, French = 3, Spanish = 4,
              Portuguese_BR = 5, Turkish = 6, Russian = 7, Korean = 8, Japanese = 9)

}  // namespace hollin
