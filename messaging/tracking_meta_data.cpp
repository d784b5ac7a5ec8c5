/*
 * Asks the save service for the counters on each call instead of keeping a pointer of its own.
 */
#include "messaging/tracking_meta_data.h"

#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

TrackingMetaData* TrackingMetaData::Current() {
  GameDataService* save = GameDataService::TryGet();
  return save != nullptr ? &save->RegisterRecord<TrackingMetaData>(RECORD_KEY) : nullptr;
}

}  // namespace hollin
