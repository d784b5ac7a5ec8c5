/*
 * Derives an age from the save's creation timestamp and compares it with a required number of
 * days. No event marks the passing of time, so Update reports the current answer and then sets a
 * wait for the moment the age is reached, which runs Update again. A time shift enters the same
 * cycle, and stopping cancels both the wait and the signal.
 */
#include "conditions/player_age_matcher.h"

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "conditions/matcher_wait.h"
#include "frame/signals/time_shifted_signal.h"
#include "frame/time/time_extra.h"
#include "frame/utils/number_comparer.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

}  // namespace

PlayerAgeMatcher::~PlayerAgeMatcher() {
  ReleaseWatching();
}

float PlayerAgeMatcher::AgeInDays() {
  GameDataService* service = gameDataService_.Get();
  if (service == nullptr) return 0;
  const int64_t now = TimeExtra::ToUnixTimeSeconds(MatcherHelpers::Now());
  const int64_t age = now - service->Data().dataCreationTimestamp;
  // Dividing in double keeps the part of a day: 129600 seconds give 1.5. The result is then
  // narrowed to float, the type of requiredAgeInDays.
  return static_cast<float>(static_cast<double>(age) / SECONDS_PER_DAY);
}

bool PlayerAgeMatcher::Matches() {
  // AgeInDays gives 0 without the service, which would pass an "at least 0" condition, so the
  // absence is tested first.
  if (gameDataService_.Get() == nullptr) return false;
  return NumberComparer::Compare(static_cast<double>(AgeInDays()), static_cast<double>(requiredAgeInDays),
                                 comparisonType);
}

bool PlayerAgeMatcher::IsPersistentState() {
  if (gameDataService_.Get() == nullptr) return false;
  return IsFinalForGrowingValue(Matches(), AgeInDays(), requiredAgeInDays, comparisonType);
}

void PlayerAgeMatcher::Initialize() {
  SubscribeSignal(this, &PlayerAgeMatcher::OnTimeShifted);
  Update();
}

void PlayerAgeMatcher::Deinitialize() {
  wait_.Cancel();
  UnsubscribeSignal(this, &PlayerAgeMatcher::OnTimeShifted);
}

void PlayerAgeMatcher::CleanupReferences() {
  gameDataService_.Reset();
  wait_.Cancel();
}

void PlayerAgeMatcher::Update() {
  ReactToNewEvaluationResult(Matches());
  // Cancelled after the report and before the early return below, so no old wait is left when
  // Update ends there.
  wait_.Cancel();
  GameDataService* service = gameDataService_.Get();
  // A listener may have stopped the watching meanwhile; without a save there is no moment to wait for.
  if (!IsWatching() || service == nullptr) return;
  const platform::DateTimeOffset now = MatcherHelpers::Now();
  const platform::DateTimeOffset created =
      platform::DateTimeOffset::FromUnixTimeSeconds(service->Data().dataCreationTimestamp)
          .ToOffset(now.offset);
  const platform::DateTimeOffset target =
      MatcherHelpers::AddClamped(created, platform::TimeSpan::FromDays(requiredAgeInDays));
  // For a save 1.5 days old and a requirement of 2, the span is half a day, or 43200 seconds. The
  // callback holds a bare pointer to this matcher, so the wait must be cancelled before the
  // matcher goes.
  wait_.Start(target - now, [this] { Update(); });
}

void PlayerAgeMatcher::OnTimeShifted(const TimeShiftedSignal& /*signal*/) {
  Update();
}

template class AGameMatcher<PlayerAgeMatcher>;

}  // namespace hollin
