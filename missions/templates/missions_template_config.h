#pragma once
// What the generated missions of a chain look like; the chain names it in `missionsTemplateConfig`.
// Only the chain tools read it (hollin-missions); the game never does.

#include <string>
#include <vector>

#include "missions/templates/mission_template_definition.h"
#include "missions/templates/world_container_list.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MissionsTemplateConfig : public platform::ScriptableObject {
 public:
  // Authoring figures, read by no code.
  int minConcurrentMissions = 1;
  int maxConcurrentMissions = 1;
  WorldContainerList* containers = nullptr;
  std::string templateSummary = "a place to keep notes on what is the template about";
  std::vector<MissionTemplateDefinition> templateDefinitions;

  PLATFORM_RECORD(MissionsTemplateConfig, minConcurrentMissions, maxConcurrentMissions, containers,
                  templateSummary, templateDefinitions)
};

}  // namespace hollin
