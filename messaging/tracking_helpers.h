#pragma once
// Shared rules of the analytics texts.

#include <string>

namespace hollin {

class IMission;

class TrackingHelpers {
 public:
  static constexpr const char* DAILY_MISSION_ACTION = "daily_missioncompletion";
  static constexpr const char* LANDMARK_MISSION_ACTION = "lm_missioncompletion";
  static constexpr const char* REGULAR_MISSION_ACTION = "reg_missioncompletion";

  // The action tag of a currency change caused by completing the mission; regular for no mission.
  static std::string GetCurrencyChangedActionTrackingString(const IMission* mission);
};

}  // namespace hollin
