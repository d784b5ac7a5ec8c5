#pragma once
// Holds when the level the player sees (the saved level + 1) compares with `requiredLevel`. Levels only
// grow, so "at least" once held is held for good.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PlayerXpService;

class PlayerExperienceLevelMatcher final : public AGameMatcher<PlayerExperienceLevelMatcher>,
                                           public IPersistentStateMatcher,
                                           public IGameDataMatcher,
                                           public IGameDataProgress {
 public:
  PlayerExperienceLevelMatcher() = default;
  PlayerExperienceLevelMatcher(const PlayerExperienceLevelMatcher&) = default;
  ~PlayerExperienceLevelMatcher() override { ReleaseWatching(); }

  int32_t requiredLevel = 0;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(PlayerExperienceLevelMatcher, requiredLevel, comparisonType)

  bool Matches() override;
  bool IsPersistentState() override;
  double ProgressValue() override { return ShownLevel(); }
  double TargetValue() override { return requiredLevel; }
  // The same settings, no listeners.
  std::unique_ptr<PlayerExperienceLevelMatcher> Clone() const;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { xpService_.Reset(); }

 private:
  double ShownLevel();
  void OnPlayerLeveledUp(int level);

  MatcherService<PlayerXpService> xpService_;
};

}  // namespace hollin
