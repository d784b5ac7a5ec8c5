/*
 * Decides whether the player survey can be offered, from the reward flag in player info, the
 * stored popup decision, the notification cooldown and the last survey response. Matches goes
 * through these in order and the first that settles the answer wins. Nothing is cached here, so
 * the two handlers simply run Matches again and report what it returns.
 */
#include "conditions/survey_availability_matcher.h"

#include <stdexcept>

#include "platform/engine/player_prefs.h"
#include "save/player_info/player_info_data_changed_signal.h"
#include "save/player_info/player_info_service.h"

namespace hollin {

bool SurveyAvailabilityMatcher::Matches() {
  PlayerInfoService* playerInfo = playerInfo_.Get();
  // When player info is missing this check is skipped, not failed, and the later ones decide.
  if (playerInfo != nullptr && playerInfo->GetBool(SURVEY_REWARD_KEY, false)) return false;
  const auto decision = static_cast<SurveyPopupDecision>(
      platform::PlayerPrefs::GetInt(ISurveyServiceHook::SURVEY_DECISION_KEY, 0));
  if (decision == SurveyPopupDecision::Dismissed) return false;
  // A snooze settles the answer only while the cooldown runs; otherwise, or without the
  // notifications hook, the last response decides below.
  if (decision == SurveyPopupDecision::Snoozed) {
    const IInGameNotificationsHook* notifications = notifications_.Get();
    if (notifications != nullptr && notifications->IsOnCoolDown(config)) return true;
  }
  const ISurveyServiceHook* survey = survey_.Get();
  if (survey == nullptr) return false;
  const std::optional<SurveyResponseData> last = survey->LastResponse();
  // No response yet counts as not on offer.
  return last.has_value() && !last->completed && !last->disqualified;
}

std::string SurveyAvailabilityMatcher::Serialize() const {
  // Serializable returns false for this type, so a caller can ask that first and avoid the
  // exception.
  throw std::logic_error("SurveyAvailabilityMatcher can not be serialized");
}

void SurveyAvailabilityMatcher::Deserialize(std::string_view /*json*/) {
  throw std::logic_error("SurveyAvailabilityMatcher can not be deserialized");
}

void SurveyAvailabilityMatcher::Initialize() {
  SubscribeSignal(this, &SurveyAvailabilityMatcher::OnPlayerInfoDataChanged);
  survey_.Watch(&ISurveyServiceHook::OnDecisionTaken, this, &SurveyAvailabilityMatcher::OnDecisionTaken);
}

void SurveyAvailabilityMatcher::Deinitialize() {
  UnsubscribeSignal(this, &SurveyAvailabilityMatcher::OnPlayerInfoDataChanged);
  survey_.Unwatch(&ISurveyServiceHook::OnDecisionTaken, this, &SurveyAvailabilityMatcher::OnDecisionTaken);
}

void SurveyAvailabilityMatcher::CleanupReferences() {
  playerInfo_.Reset();
  survey_.Reset();
  notifications_.Reset();
}

void SurveyAvailabilityMatcher::OnPlayerInfoDataChanged(const PlayerInfoDataChangedSignal& signal) {
  // Changes to other player-info keys are ignored.
  if (signal.Key == SURVEY_REWARD_KEY) ReactToNewEvaluationResult(Matches());
}

void SurveyAvailabilityMatcher::OnDecisionTaken(SurveyPopupDecision /*decision*/) {
  ReactToNewEvaluationResult(Matches());
}

}  // namespace hollin
