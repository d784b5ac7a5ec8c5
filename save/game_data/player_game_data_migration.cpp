/*
 * Rewrites an old save document in place until it carries the current version number. Migrate
 * reads the version and runs the steps in ascending order, each one changing its own records and
 * then raising the number. The helpers treat a missing or wrongly typed record as nothing to do,
 * so a partly filled save still gets through. Only the step from 6 to 7 removes items, and it logs
 * how many.
 */
#include "save/game_data/player_game_data_migration.h"

#include <string>
#include <string_view>

#include "frame/log/log.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"

namespace hollin {
namespace {

using platform::json::Value;

Value& PlayerInfo(Value& document) {
  // Indexing adds the member as null when it is missing; the next line then turns null, or any
  // other type, into an empty object that can take keys.
  Value& info = document["playerInfoData"];
  if (!info.is_object()) info = Value::object();
  return info;
}

// Steps that only raise the version: these versions changed no saved field.
void RaiseVersion(Value& document, int to) {
  document["version"] = to;
}

bool IsValentineItem(const Value& item) {
  if (!item.is_object()) return false;
  const auto id = item.find("templateId");
  if (id == item.end() || !id->is_string()) return false;
  const std::string& text = id->get_ref<const std::string&>();
  for (std::string_view prefix : PlayerGameDataMigration::VALENTINE_TEMPLATE_ID_PREFIXES) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

// Removes the valentine items of a saved board or queue ({"items": [...]}); returns how many.
std::size_t RemoveValentineItems(Value* holder) {
  if (holder == nullptr || !holder->is_object()) return 0;
  const auto items = holder->find("items");
  if (items == holder->end() || !items->is_array()) return 0;
  std::size_t removed = 0;
  // The survivors are moved into a new array in their old order, so nothing is erased from the
  // array while it is being walked.
  Value kept = Value::array();
  for (Value& item : *items) {
    if (IsValentineItem(item)) {
      ++removed;
    } else {
      kept.push_back(std::move(item));
    }
  }
  *items = std::move(kept);
  return removed;
}

// Gives null when the holder is no object or lacks the key, which lets callers pass the result
// straight to RemoveValentineItems, where null counts as 0.
Value* Member(Value& holder, const char* key) {
  if (!holder.is_object()) return nullptr;
  const auto it = holder.find(key);
  return it == holder.end() ? nullptr : &*it;
}

std::size_t RemoveValentineItemsFromBoards(Value& document) {
  std::size_t removed = 0;
  if (Value* inventory = Member(document, "inventoryData"))
    removed += RemoveValentineItems(Member(*inventory, "inventory"));
  removed += RemoveValentineItems(Member(document, "itemQueueData"));
  removed += RemoveValentineItems(Member(document, "extraInventory"));
  if (Value* grids = Member(document, "mergeGridsData")) {
    if (Value* entries = Member(*grids, "mergeGrids"); entries != nullptr && entries->is_array()) {
      for (Value& entry : *entries) {
        removed += RemoveValentineItems(Member(entry, "inventory"));
        removed += RemoveValentineItems(Member(entry, "itemQueue"));
      }
    }
  }
  return removed;
}

}  // namespace

void PlayerGameDataMigration::MigrateFrom5To6(Value& document) {
  const auto discord = document.find("discordRewardData");
  if (discord != document.end() && discord->is_object()) {
    const auto received = discord->find("discordRewardWasReceived");
    if (received != discord->end() && received->is_boolean() && received->get<bool>()) {
      // Stored as text, not as a JSON boolean, because PlayerInfoService reads only string values;
      // its GetBool accepts "True".
      PlayerInfo(document)["discordreward"] = "True";
    }
  }
  RaiseVersion(document, 6);
}

void PlayerGameDataMigration::MigrateFrom6To7(Value& document) {
  // Added only when absent, so activity data already in the save is kept.
  if (!document.contains("liveOpsActivitiesData")) document["liveOpsActivitiesData"] = Value::object();
  if (const std::size_t removed = RemoveValentineItemsFromBoards(document); removed > 0) {
    Log::Warning("PlayerGameDataMigration: removed {0} valentine items", removed);
  }
  PlayerInfo(document)["clientversion"] = "2.15";
  RaiseVersion(document, 7);
}

bool PlayerGameDataMigration::Migrate(Value& document) {
  // A missing version reads as 0 and is refused here, before any step has touched the document.
  int version = document.value("version", 0);
  if (version < OLDEST_MIGRATABLE_VERSION) return false;
  // Each step sets the number the next line tests, so a version 5 document runs both steps, while
  // one at 7 or more runs neither.
  if (version == 5) MigrateFrom5To6(document), version = 6;
  if (version == 6) MigrateFrom6To7(document), version = 7;
  while (version < GameData::CURRENT_VERSION) RaiseVersion(document, ++version);
  return true;
}

}  // namespace hollin
