/*
 * Implements the parts of a mission config that need more than a field read: the optional property
 * list, the formatted description and the release of objectives.
 */
#include "missions/configs/mission_config.h"

#include <typeinfo>

#include "frame/configs/i_disposable_config.h"
#include "platform/engine/text/format.h"

namespace hollin {

const CustomMissionPropertyList& MissionConfig::CustomMissionProperties() const {
  static const CustomMissionPropertyList none;
  return customMissionProperties ? *customMissionProperties : none;
}

std::string MissionConfig::GetDescription(double goalProgress) const {
  return platform::Format(missionDesc, goalProgress);
}

void MissionConfig::AddCustomProperty(std::shared_ptr<ICustomMissionProperties> property) {
  if (!property) return;
  if (!customMissionProperties) customMissionProperties.emplace();
  auto& list = *customMissionProperties;
  const ICustomMissionProperties& added = *property;
  for (auto it = list.begin(); it != list.end(); ++it) {
    // The exact class is compared, so a subclass and its base can stand side by side, and
    // GetCustomProperty for the base then returns whichever comes first. A replacement moves to
    // the end of the list.
    if (*it && typeid(**it) == typeid(added)) {
      list.erase(it);
      break;
    }
  }
  list.push_back(std::move(property));
}

void MissionConfig::Dispose() {
  for (const auto& objective : missionObjectives) {
    if (auto* disposable = dynamic_cast<IDisposableConfig*>(objective.get())) disposable->Dispose();
  }
}

}  // namespace hollin
