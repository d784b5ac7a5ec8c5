#pragma once
// Where the language tables are: one table per language, named by its Languages member, in the resources
// folder resourceSubFolder ("Localization/German"). A config asset.

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class LocalizationConfiguration : public platform::ScriptableObject {
 public:
  std::string resourceSubFolder = "Localization";
  // The generated class of key constants, for editor tooling; nothing reads it at run time.
  std::string keysClassname;
  PLATFORM_RECORD(LocalizationConfiguration, resourceSubFolder, keysClassname)
};

}  // namespace hollin
