#include "save/game_data/player_game_data_migration.h"

#include "platform/engine/json.h"
#include "save/game_data/game_data.h"

namespace hollin {
namespace {

using platform::json::Value;

Value& PlayerInfo(Value& document) {
  Value& info = document["playerInfoData"];
  if (!info.is_object()) info = Value::object();
  return info;
}

// Steps that only raise the version: these versions changed no saved field.
void RaiseVersion(Value& document, int to) {
  document["version"] = to;
}

}  // namespace

void PlayerGameDataMigration::MigrateFrom5To6(Value& document) {
  const auto discord = document.find("discordRewardData");
  if (discord != document.end() && discord->is_object()) {
    const auto received = discord->find("discordRewardWasReceived");
    if (received != discord->end() && received->is_boolean() && received->get<bool>()) {
      PlayerInfo(document)["discordreward"] = "True";
    }
  }
  RaiseVersion(document, 6);
}

void PlayerGameDataMigration::MigrateFrom6To7(Value& document) {
  if (!document.contains("liveOpsActivitiesData")) document["liveOpsActivitiesData"] = Value::object();
  PlayerInfo(document)["clientversion"] = "2.15";
  RaiseVersion(document, 7);
}

bool PlayerGameDataMigration::Migrate(Value& document) {
  int version = document.value("version", 0);
  if (version < OLDEST_MIGRATABLE_VERSION) return false;
  if (version == 5) MigrateFrom5To6(document), version = 6;
  if (version == 6) MigrateFrom6To7(document), version = 7;
  while (version < GameData::CURRENT_VERSION) RaiseVersion(document, ++version);
  return true;
}

}  // namespace hollin
