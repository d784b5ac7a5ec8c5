/*
 * Holds the run-time overrides of a mission definition: modifiers add them, and ResetOverrides
 * drops them together, which brings the fixed bonus back into effect.
 */
#include "missions/daily/daily_mission_definition_config.h"

#include <utility>

#include "missions/model/i_custom_mission_properties.h"

namespace hollin {

void DailyMissionDefinitionConfig::SetCustomBonusRewardProvider(
    std::shared_ptr<IMissionBonusRewardProvider> provider) {
  customBonusRewardProvider_ = std::move(provider);
}

void DailyMissionDefinitionConfig::AddDynamicCustomProperty(
    std::shared_ptr<ICustomMissionProperties> property) {
  // The list is created with the first property, so DynamicCustomProperties returns null until
  // then and again after a reset.
  if (!dynamicCustomProperties_) dynamicCustomProperties_.emplace();
  dynamicCustomProperties_->push_back(std::move(property));
}

void DailyMissionDefinitionConfig::ResetOverrides() {
  customBonusRewardProvider_.reset();
  dynamicCustomProperties_.reset();
}

void DailyMissionDefinitionConfig::Dispose() {
  ResetOverrides();
}

}  // namespace hollin
