#pragma once
// Titles and descriptions that the chain tools draw for generated missions; both are localization
// keys, stored as a mission config stores its texts.

#include <string>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct MissionText {
  std::string title;
  std::string description;

  PLATFORM_RECORD(MissionText, title, description)
};

class MissionTextList : public platform::ScriptableObject {
 public:
  std::vector<MissionText> missionText;

  PLATFORM_RECORD(MissionTextList, missionText)
};

}  // namespace hollin
