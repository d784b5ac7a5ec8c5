#pragma once
// A merge event's config, and the group property of its house-upgrade missions: the event's code is
// their group. Such a mission is no main-progression mission. The live operations fill in the event
// config.

#include <memory>
#include <string>
#include <vector>

#include "conditions/schedule_matcher.h"

#include "missions/citizens/citizen_config.h"
#include "missions/model/i_custom_mission_properties.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MergeEventConfigEntry : public platform::ScriptableObject {
 public:
  std::string code;
  int durationInDays = 0;
  // The event's speaker on its house-upgrade missions' screen, and that speaker's line; none: no one.
  CitizenConfig* characterConfig = nullptr;
  std::string characterHouseMissionDialog;
  // The config's matchers that are schedule matchers; set by the live operations, not saved.
  std::vector<std::shared_ptr<IScheduleMatcher>> ScheduleMatchers;

  PLATFORM_RECORD(MergeEventConfigEntry, code, durationInDays, characterConfig, characterHouseMissionDialog)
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
