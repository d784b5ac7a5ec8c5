#pragma once
// Where the language tables are: one table per language, named by its Languages member, in the resources
// folder resourceSubFolder ("Localization/German"). A config asset.

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class LocalizationConfiguration : public platform::ScriptableObject {
 public:
  static constexpr const char* DEFAULT_RESOURCE_SUB_FOLDER = "Localization";
  // Relative to the resources; a folder reaching outside them is not used (the default is).
  std::string resourceSubFolder = DEFAULT_RESOURCE_SUB_FOLDER;
  // The generated class of key constants, for editor tooling; nothing reads it at run time.
  std::string keysClassname;
  PLATFORM_RECORD(LocalizationConfiguration, resourceSubFolder, keysClassname)
};

}  // namespace hollin
