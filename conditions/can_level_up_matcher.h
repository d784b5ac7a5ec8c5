#pragma once
// Holds while the player has the XP for the next level but has not taken it yet. The can-level-up
// event is taken as true at once; a level-up re-evaluates.

#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PlayerXpService;

class CanLevelUpMatcher final : public AGameMatcher<CanLevelUpMatcher>, public IGameDataMatcher {
 public:
  CanLevelUpMatcher() = default;
  CanLevelUpMatcher(const CanLevelUpMatcher&) = default;
  ~CanLevelUpMatcher() override { ReleaseWatching(); }

  PLATFORM_RECORD(CanLevelUpMatcher)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { xpService_.Reset(); }

 private:
  void OnPlayerCanLevelUp(int level);
  void OnPlayerLeveledUp(int level);

  MatcherService<PlayerXpService> xpService_;
};

}  // namespace hollin
