/*
 * Checks a saved player flag against the expected value, and checks again when the player info
 * signal reports a change of that key.
 */
#include "conditions/discord_reward_matcher.h"

#include "conditions/matcher_record_json.h"
#include "save/player_info/player_info_data_changed_signal.h"
#include "save/player_info/player_info_service.h"

namespace hollin {

bool DiscordRewardMatcher::Matches() {
  PlayerInfoService* service = playerInfo_.Get();
  // An unset flag reads as false, so it meets `expectsReward == false`; a missing service fails
  // either way.
  return service != nullptr && service->GetBool(DISCORD_REWARD_KEY, false) == expectsReward;
}

void DiscordRewardMatcher::Initialize() {
  SubscribeSignal(this, &DiscordRewardMatcher::OnPlayerInfoDataChanged);
}

void DiscordRewardMatcher::Deinitialize() {
  UnsubscribeSignal(this, &DiscordRewardMatcher::OnPlayerInfoDataChanged);
}

void DiscordRewardMatcher::OnPlayerInfoDataChanged(const PlayerInfoDataChangedSignal& signal) {
  // Changes to other player info keys cannot alter this answer.
  if (signal.Key != DISCORD_REWARD_KEY) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<DiscordRewardMatcher>;

}  // namespace hollin
