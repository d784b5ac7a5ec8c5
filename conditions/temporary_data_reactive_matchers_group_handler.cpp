/*
 * Turns a condition group's change to true into a timed temporary-data entry. The entry and the
 * player-info flag share config.id but answer different questions: whether one is running now, and
 * whether one was ever started.
 */
#include "conditions/temporary_data_reactive_matchers_group_handler.h"

#include "liveops/temporary_data_config.h"

namespace hollin {

TemporaryDataReactiveMatchersGroupHandler::TemporaryDataReactiveMatchersGroupHandler(
    const TemporaryDataConfig& temporaryDataConfig)
    : temporaryDataConfig_(&temporaryDataConfig) {
  temporaryDataService_.Get();
  playerInfoService_.Get();
}

void TemporaryDataReactiveMatchersGroupHandler::MatchersStateChangedHandler(bool state) {
  if (!state) return;
  ITemporaryDataService* temporaryData = temporaryDataService_.Get();
  PlayerInfoService* playerInfo = playerInfoService_.Get();
  if (temporaryData == nullptr || playerInfo == nullptr) return;
  const TemporaryDataConfig& config = *temporaryDataConfig_;
  if (temporaryData->Exists(config.id)) return;
  const bool triggeredBefore = playerInfo->GetBool(config.id, false);
  if (triggeredBefore && !config.canTriggerMultipleTimes) return;
  temporaryData->CreateEntry(config.id, config.durationInSeconds);
  // From here on, a config without canTriggerMultipleTimes stops at the triggeredBefore check.
  if (!triggeredBefore) playerInfo->SetData(config.id, true);
}

}  // namespace hollin
