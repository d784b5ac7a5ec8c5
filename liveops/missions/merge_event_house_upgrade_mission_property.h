#pragma once
// The group property of a merge event's house-upgrade mission: the event's code is its group. Such a
// mission is no main-progression mission. The live operations fill in the event config.

#include <string>

#include "missions/citizens/citizen_config.h"
#include "missions/model/i_custom_mission_properties.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MergeEventConfigEntry : public platform::ScriptableObject {
 public:
  std::string code;
  // The event's speaker on its house-upgrade missions' screen, and that speaker's line; none: no one.
  CitizenConfig* characterConfig = nullptr;
  std::string characterHouseMissionDialog;

  PLATFORM_RECORD(MergeEventConfigEntry, code, characterConfig, characterHouseMissionDialog)
};

class MergeEventHouseUpgradeMissionProperty : public ICustomMissionGroupProperty {
 public:
  // Empty without an event config.
  const std::string& GroupId() const override {
    static const std::string none;
    return eventConfig != nullptr ? eventConfig->code : none;
  }

  MergeEventConfigEntry* eventConfig = nullptr;

  PLATFORM_RECORD(MergeEventHouseUpgradeMissionProperty, eventConfig)
};

}  // namespace hollin
