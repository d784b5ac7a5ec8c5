/*
 * Connects the player's XP service to the flip rule: Matches asks the service, and the handlers of
 * its two events report a result. Initialize and Deinitialize must name the same event and handler
 * pairs.
 */
#include "conditions/can_level_up_matcher.h"

#include "conditions/matcher_record_json.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

bool CanLevelUpMatcher::Matches() {
  PlayerXpService* service = xpService_.Get();
  return service != nullptr && service->CanLevelUp();
}

void CanLevelUpMatcher::Initialize() {
  xpService_.Watch(&PlayerXpService::OnPlayerCanLevelUp, this, &CanLevelUpMatcher::OnPlayerCanLevelUp);
  xpService_.Watch(&PlayerXpService::OnPlayerLeveledUp, this, &CanLevelUpMatcher::OnPlayerLeveledUp);
}

void CanLevelUpMatcher::Deinitialize() {
  xpService_.Unwatch(&PlayerXpService::OnPlayerCanLevelUp, this, &CanLevelUpMatcher::OnPlayerCanLevelUp);
  xpService_.Unwatch(&PlayerXpService::OnPlayerLeveledUp, this, &CanLevelUpMatcher::OnPlayerLeveledUp);
}

void CanLevelUpMatcher::OnPlayerCanLevelUp(int /*level*/) {
  ReactToNewEvaluationResult(true);
}

void CanLevelUpMatcher::OnPlayerLeveledUp(int /*level*/) {
  // Asked afresh because the XP may already suffice for a further level; the result then stays
  // true and no listener is called.
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<CanLevelUpMatcher>;

}  // namespace hollin
