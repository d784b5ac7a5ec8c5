#pragma once
// The typed side of the save document. An owner binds its record type to its key once, at start, and
// keeps the returned reference for the run: the record is read from the document when bound and written
// back into it before every save (after the before-serialize packers, so a packer may fill it). Keys
// nobody binds stay in the document as JSON, verbatim.
//
// A saved record that does not read as its type is kept aside in the document (GameData::SetAsideUnreadable)
// and replaced by a new one; the other records are untouched. An absent or null record starts from its
// default. Bind from a source that includes platform/engine/json.h (it defines the readers).

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "save/game_data/game_data.h"

namespace hollin {

// How a record saved as null reads: absent (what older documents wrote for a record never made) or, where
// the game never writes null, unreadable.
enum class NullRecord { IsAbsent, IsUnreadable };

namespace detail {
// The record of `key`, or null when absent; null too for a null record that counts as absent.
const platform::json::Value* FindSavedRecord(GameData& data, std::string_view key, NullRecord null);
}  // namespace detail

// The record of `key` read as T. None when it is absent (noted once in the log) or does not read (kept
// aside and logged, see GameData::SetAsideUnreadable). Include platform/engine/json.h where it is used.
template <class T>
std::optional<T> ReadSavedRecord(GameData& data, std::string_view key,
                                 NullRecord null = NullRecord::IsAbsent) {
  const platform::json::Value* saved = detail::FindSavedRecord(data, key, null);
  if (saved == nullptr) return std::nullopt;
  try {
    return platform::json::FromValue<T>(*saved);
  } catch (const std::exception& error) {
    data.SetAsideUnreadable(key, error.what());
    return std::nullopt;
  }
}

class GameDataRecords {
 public:
  // The record of `key`, read from `data` on the first bind; the same object on a later bind with the
  // same type. Binding a key to two types is a programming error and throws std::logic_error.
  template <class T>
  T& Bind(GameData& data, std::string_view key) {
    if (Entry* bound = Find(key)) {
      RequireType(*bound, typeid(T));
      return *static_cast<T*>(bound->record.get());
    }
    auto record = std::make_shared<T>();
    if (std::optional<T> saved = ReadSavedRecord<T>(data, key)) *record = std::move(*saved);
    T& result = *record;
    entries_.push_back(Entry{std::string(key), typeid(T), std::move(record), [](const void* r) {
                               return platform::json::ToValue(*static_cast<const T*>(r));
                             }});
    return result;
  }

  // Writes every bound record into its key of the document.
  void WriteTo(GameData& data) const;

 private:
  struct Entry {
    std::string key;
    std::type_index type;
    std::shared_ptr<void> record;
    platform::json::Value (*encode)(const void* record);
  };

  Entry* Find(std::string_view key);
  static void RequireType(const Entry& entry, std::type_index type);

  std::vector<Entry> entries_;
};

}  // namespace hollin
