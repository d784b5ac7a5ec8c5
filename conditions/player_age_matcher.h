#pragma once
// Holds when the player's age in days (now minus the save's creation, in single precision) compares
// with `requiredAgeInDays`. While watching it keeps one wait on the frame clock, to the moment the
// save turns that old; a clock shift cancels it and looks again at once. Ages only grow, so "at least"
// once held is held for good.

#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "conditions/matcher_wait.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GameDataService;
struct TimeShiftedSignal;

class PlayerAgeMatcher final : public AGameMatcher<PlayerAgeMatcher>,
                               public IGameDataMatcher,
                               public IPersistentStateMatcher,
                               public IGameDataProgress {
 public:
  PlayerAgeMatcher() = default;
  PlayerAgeMatcher(const PlayerAgeMatcher& other)
      : AGameMatcher(other),
        requiredAgeInDays(other.requiredAgeInDays),
        comparisonType(other.comparisonType) {}
  ~PlayerAgeMatcher() override;

  float requiredAgeInDays = 0;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(PlayerAgeMatcher, requiredAgeInDays, comparisonType)

  bool Matches() override;
  bool IsPersistentState() override;
  double ProgressValue() override { return AgeInDays(); }
  double TargetValue() override { return requiredAgeInDays; }

  // Whether a wait for the save's age is pending now.
  bool HasPendingWait() const { return wait_.IsPending(); }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  float AgeInDays();
  void Update();
  void OnTimeShifted(const TimeShiftedSignal& signal);

  MatcherService<GameDataService> gameDataService_;
  PendingWait wait_;
};

}  // namespace hollin
