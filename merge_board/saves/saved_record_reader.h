#pragma once
// Reads a board record of the save whose main member is a list, element by element: an element that
// does not read is dropped with a logged error, so one bad entry costs only itself and the rest of the
// player's progress is restored. The record's other members are read as usual (unknown ones kept).
// Include from sources only: it needs the full JSON header.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/log/log.h"
#include "platform/engine/json.h"

namespace hollin {

template <class Record, class Element>
Record ReadSavedRecordWithList(const platform::json::Value& value, std::vector<Element> Record::*list,
                               std::string_view listKey, std::string_view owner) {
  namespace json = platform::json;
  Record record;
  if (!value.is_object()) {
    Log::Error("{0}: the saved record is not an object; nothing of it is restored", owner);
    return record;
  }
  json::Value rest = value;
  json::Value items = json::Value::array();
  auto elements = rest.find(listKey);
  const bool hasList = elements != rest.end();
  if (hasList) {
    items = std::move(*elements);
    rest.erase(elements);
  }
  try {
    json::FromValueOverwrite(rest, record);
  } catch (const json::JsonError& error) {
    Log::Error("{0}: the saved record does not read ({1})", owner, std::string(error.what()));
  }
  // A new document holds an empty object.
  if (!hasList) return record;
  if (!items.is_array()) {
    Log::Error("{0}: the saved {1} is not a list; none of it is restored", owner, listKey);
    return record;
  }
  for (const json::Value& item : items) {
    try {
      (record.*list).push_back(json::FromValue<Element>(item));
    } catch (const json::JsonError& error) {
      Log::Error("{0}: a saved entry of {1} does not read ({2}); it is dropped", owner, listKey,
                 std::string(error.what()));
    }
  }
  return record;
}

}  // namespace hollin
