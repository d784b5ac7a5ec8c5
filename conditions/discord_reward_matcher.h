/*
 * Declares a condition on one saved player flag, with a cached service handle and a signal handler
 * that re-evaluates it.
 */
#pragma once
// Holds when whether the player got the community reward (player info "discordreward") is
// `expectsReward`.

#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PlayerInfoService;
struct PlayerInfoDataChangedSignal;

class DiscordRewardMatcher final : public AGameMatcher<DiscordRewardMatcher>, public IGameDataMatcher {
 public:
  // Shared by the read in Matches and the filter in the signal handler, which must name the same
  // key.
  static constexpr const char* DISCORD_REWARD_KEY = "discordreward";

  DiscordRewardMatcher() = default;
  DiscordRewardMatcher(const DiscordRewardMatcher&) = default;
  // Called from this destructor because virtual calls made from a base destructor would no longer
  // reach this class's overrides.
  ~DiscordRewardMatcher() override { ReleaseWatching(); }

  bool expectsReward = false;
  PLATFORM_RECORD(DiscordRewardMatcher, expectsReward)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { playerInfo_.Reset(); }

 private:
  void OnPlayerInfoDataChanged(const PlayerInfoDataChangedSignal& signal);

  MatcherService<PlayerInfoService> playerInfo_;
};

}  // namespace hollin
