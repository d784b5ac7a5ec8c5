#pragma once
// The typed side of the save document. An owner binds its record type to its key once, at start, and
// keeps the returned reference for the run: the record is read from the document when bound and written
// back into it before every save (after the before-serialize packers, so a packer may fill it). Keys
// nobody binds stay in the document as JSON, verbatim.
//
// A saved record that does not read as its type is logged and replaced by a new one; the other records
// are untouched. Bind from a source that includes platform/engine/json.h (it defines the readers).

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "save/game_data/game_data.h"

namespace hollin {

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
    if (const platform::json::Value* saved = data.FindRecord(key); saved != nullptr && !IsNull(*saved)) {
      try {
        *record = platform::json::FromValue<T>(*saved);
      } catch (const std::exception& error) {
        LogUnreadable(key, error);
      }
    }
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
  static bool IsNull(const platform::json::Value& value);
  static void LogUnreadable(std::string_view key, const std::exception& error);

  std::vector<Entry> entries_;
};

}  // namespace hollin
