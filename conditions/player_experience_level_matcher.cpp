/*
 * Compares the player's level, as shown on screen, with a required one. Matches, the finality test
 * and the progress value all go through ShownLevel, so they share one way of counting. A level-up
 * event leads to a new evaluation.
 */
#include "conditions/player_experience_level_matcher.h"

#include "conditions/matcher_record_json.h"
#include "frame/utils/number_comparer.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

double PlayerExperienceLevelMatcher::ShownLevel() {
  PlayerXpService* service = xpService_.Get();
  // A saved level of 0 is shown as 1, so 0 is left to stand for a missing service.
  return service != nullptr ? service->Level() + 1 : 0;
}

bool PlayerExperienceLevelMatcher::Matches() {
  if (xpService_.Get() == nullptr) return false;
  return NumberComparer::Compare(ShownLevel(), static_cast<double>(requiredLevel), comparisonType);
}

bool PlayerExperienceLevelMatcher::IsPersistentState() {
  if (xpService_.Get() == nullptr) return false;
  return IsFinalForGrowingValue(Matches(), ShownLevel(), requiredLevel, comparisonType);
}

std::unique_ptr<PlayerExperienceLevelMatcher> PlayerExperienceLevelMatcher::Clone() const {
  auto clone = std::make_unique<PlayerExperienceLevelMatcher>();
  // Settings are copied one by one onto a fresh matcher, so a new setting must be added here too
  // or the clone keeps its default.
  clone->requiredLevel = requiredLevel;
  clone->comparisonType = comparisonType;
  return clone;
}

void PlayerExperienceLevelMatcher::Initialize() {
  xpService_.Watch(&PlayerXpService::OnPlayerLeveledUp, this,
                   &PlayerExperienceLevelMatcher::OnPlayerLeveledUp);
}

void PlayerExperienceLevelMatcher::Deinitialize() {
  xpService_.Unwatch(&PlayerXpService::OnPlayerLeveledUp, this,
                     &PlayerExperienceLevelMatcher::OnPlayerLeveledUp);
}

void PlayerExperienceLevelMatcher::OnPlayerLeveledUp(int /*level*/) {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<PlayerExperienceLevelMatcher>;

}  // namespace hollin
