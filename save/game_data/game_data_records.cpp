/*
 * Carries typed records between the document and their owners: FindSavedRecord sorts a saved value
 * into usable, absent or unreadable before it is decoded, and WriteTo encodes the bound records
 * back.
 */
#include "save/game_data/game_data_records.h"

#include <algorithm>

#include "platform/engine/json.h"

namespace hollin {

const platform::json::Value* detail::FindSavedRecord(GameData& data, std::string_view key, NullRecord null) {
  const platform::json::Value* saved = data.FindRecord(key);
  // Tested first, because the next check would count the null as absent.
  if (saved != nullptr && saved->is_null() && null == NullRecord::IsUnreadable) {
    data.SetAsideUnreadable(key, "top level: expected a record, got null");
    return nullptr;
  }
  if (saved == nullptr || saved->is_null()) {
    data.NoteAbsentRecord(key);
    return nullptr;
  }
  return saved;
}

void GameDataRecords::WriteTo(GameData& data) const {
  for (const Entry& entry : entries_) data.SetRecord(entry.key, entry.encode(entry.record.get()));
}

GameDataRecords::Entry* GameDataRecords::Find(std::string_view key) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &*it;
}

// The records are held as void pointers, so this check is what makes Bind's cast valid.
void GameDataRecords::RequireType(const Entry& entry, std::type_index type) {
  if (entry.type != type) {
    throw std::logic_error("GameData: the record '" + entry.key + "' is already bound to another type");
  }
}

}  // namespace hollin
