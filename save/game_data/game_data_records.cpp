#include "save/game_data/game_data_records.h"

#include <algorithm>

#include "frame/log/log.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"

namespace hollin {

void GameDataRecords::WriteTo(GameData& data) const {
  for (const Entry& entry : entries_) data.SetRecord(entry.key, entry.encode(entry.record.get()));
}

GameDataRecords::Entry* GameDataRecords::Find(std::string_view key) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &*it;
}

void GameDataRecords::RequireType(const Entry& entry, std::type_index type) {
  if (entry.type != type) {
    throw std::logic_error("GameData: the record '" + entry.key + "' is already bound to another type");
  }
}

bool GameDataRecords::IsNull(const platform::json::Value& value) {
  return value.is_null();
}

void GameDataRecords::LogUnreadable(std::string_view key, const std::exception& error) {
  // The reader's message may quote a saved value: only development builds show it.
  if (platform::Application::isDevelopmentBuild()) {
    Log::Error("GameDataService: the saved record '{0}' cannot be read ({1}); it starts anew", key,
               error.what());
  } else {
    Log::Error("GameDataService: the saved record '{0}' cannot be read; it starts anew", key);
  }
}

}  // namespace hollin
