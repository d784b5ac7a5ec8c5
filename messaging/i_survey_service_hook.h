#pragma once
// The player survey as the game reads it: the last response (whether it was completed, whether the
// player was disqualified) and the event raised when the player takes a decision on the survey popup.
// Reached through Hook<ISurveyServiceHook>; until the survey service installs it there is no response.

#include <cstdint>
#include <optional>

#include "platform/engine/event.h"

namespace hollin {

// The player's answer to the survey popup, stored as its integer under SURVEY_DECISION_KEY.
enum class SurveyPopupDecision : int32_t {
  Default = 0,
  Dismissed = 1,
  Snoozed = 2,
};

struct SurveyResponseData {
  bool completed = false;
  bool disqualified = false;
};

class ISurveyServiceHook {
 public:
  static constexpr const char* SURVEY_DECISION_KEY = "SURVEY_DECISION";

  virtual ~ISurveyServiceHook() = default;
  virtual std::optional<SurveyResponseData> LastResponse() const { return std::nullopt; }
  platform::Event<SurveyPopupDecision> OnDecisionTaken;
};

}  // namespace hollin
