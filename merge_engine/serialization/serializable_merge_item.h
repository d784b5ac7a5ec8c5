#pragma once
// The saved form of one item, on a board or in an item queue. Designer layouts use the same form.
//
//   {"templateId": "wood_2", "position": 14,
//    "components": [{"$type": "GeneratorComponent", "index": 3, "cooldownData": {...}},
//                   {"$type": "LockedComponent"}]}
//
// - position: the slot in board order (row-major, from 0: column = position mod columns, row =
//   position div columns); -1 for an item in a queue.
// - components: the item's components in the order they were added, each {"$type": kind, ...fields}
//   with the kinds registered by RegisterMergeEngineTypes (the fields are each component's saved
//   fields, see items/components/).
// Members this build does not know are kept and written back (extras). Reading never fails on one
// item: an item record that does not read is skipped with an error log. A component of a kind this
// build does not know is kept as saved (logged once per kind and list): it rides along on the live
// item, takes no part in play, and is written back in its place.

#include <string>
#include <vector>

#include "merge_engine/items/merge_item_component.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct SerializableMergeItem {
  std::string templateId;
  int position = -1;
  MergeItemComponents components;

  platform::json::Extras extras;
  PLATFORM_RECORD(SerializableMergeItem, templateId, position, components, extras)
};

using SerializableMergeItems = std::vector<SerializableMergeItem>;

// The saved items of a board or queue record whose template id the content did not know, kept out of
// play under the record's member "unknownItems" until it does. The member lives in the record's
// extras: it is written only when it holds items, so every other record keeps its exact form. A
// member that does not read is logged and read as empty.
inline constexpr const char* UNKNOWN_ITEMS_KEY = "unknownItems";
SerializableMergeItems ReadUnknownItems(const platform::json::Extras& extras);
void WriteUnknownItems(platform::json::Extras& extras, const SerializableMergeItems& items);

}  // namespace hollin

namespace platform::json::detail {

// Item lists read item by item; see above.
template <>
struct Adapter<hollin::SerializableMergeItems> {
  static void Write(const hollin::SerializableMergeItems& value, Value& out);
  static void Read(const Value& in, hollin::SerializableMergeItems& target, const Path& path);
};

}  // namespace platform::json::detail
