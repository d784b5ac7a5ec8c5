#pragma once
// Holds while the player survey is on offer: never once its reward was given ("surveyreward") or the
// player dismissed it; while snoozed, only during the cooldown of the survey's in-game notification
// `config`; otherwise while the last response is neither completed nor disqualified. Looks again when
// the reward flag changes and when the player decides on the survey popup. It holds a config reference,
// so it never travels in the wire form.

#include <string>
#include <string_view>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "messaging/i_in_game_notifications_hook.h"
#include "messaging/i_survey_service_hook.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PlayerInfoService;
struct PlayerInfoDataChangedSignal;

class SurveyAvailabilityMatcher final : public AReactiveMatcher, public IGameDataMatcher {
 public:
  static constexpr const char* SURVEY_REWARD_KEY = "surveyreward";

  SurveyAvailabilityMatcher() = default;
  SurveyAvailabilityMatcher(const SurveyAvailabilityMatcher&) = default;
  ~SurveyAvailabilityMatcher() override { ReleaseWatching(); }

  // The survey's in-game notification; set by the messaging config that owns this condition.
  const InGameNotificationConfig* config = nullptr;
  PLATFORM_RECORD(SurveyAvailabilityMatcher)

  bool Serializable() const override { return false; }
  bool Matches() override;
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  void OnPlayerInfoDataChanged(const PlayerInfoDataChangedSignal& signal);
  void OnDecisionTaken(SurveyPopupDecision decision);

  MatcherService<PlayerInfoService> playerInfo_;
  MatcherHook<ISurveyServiceHook> survey_;
  MatcherHook<IInGameNotificationsHook> notifications_;
};

}  // namespace hollin
