#pragma once
// The save records of the boards:
//   "inventoryData":  {"inventory": <board of "main">}
//   "itemQueueData":  <item queue of "main">
//   "mergeGridsData": {"mergeGrids": [{"gridName": ..., "inventory": <board>, "itemQueue": <queue>}, ...]}
// Every other grid (the stash included) has one entry. Unknown members are kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "merge_engine/serialization/serializable_inventory.h"
#include "merge_engine/serialization/serializable_item_queue.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GameData;

struct SerializableHollinInventoryData {
  std::optional<SerializableInventory> inventory;

  platform::json::Extras extras;
  PLATFORM_RECORD(SerializableHollinInventoryData, inventory, extras)
};

struct MergeGridsEntry {
  std::string gridName;
  std::optional<SerializableInventory> inventory = SerializableInventory{};
  std::optional<SerializableItemQueue> itemQueue = SerializableItemQueue{};

  platform::json::Extras extras;
  PLATFORM_RECORD(MergeGridsEntry, gridName, inventory, itemQueue, extras)
};

struct MergeGridsData {
  std::vector<MergeGridsEntry> mergeGrids;

  // The first entry of that name, or null.
  const MergeGridsEntry* GetEntry(std::string_view gridName) const;
  MergeGridsEntry* GetEntry(std::string_view gridName);
  // Removes every entry of that name.
  void Delete(std::string_view gridName);
  // The names of all entries, in list order.
  std::vector<std::string> SavedGridNames() const;
  // Finds the entry (or appends one) and replaces both records.
  void SetMergeGridData(std::string_view gridName, SerializableInventory inventory,
                        SerializableItemQueue itemQueue);

  platform::json::Extras extras;
  PLATFORM_RECORD(MergeGridsData, mergeGrids, extras)
};

// The save keys of the board records.
inline constexpr const char* INVENTORY_DATA_KEY = "inventoryData";
inline constexpr const char* ITEM_QUEUE_DATA_KEY = "itemQueueData";
inline constexpr const char* MERGE_GRIDS_DATA_KEY = "mergeGridsData";

// The record under the key, or none when absent. A record that does not read (null, or a main board of size
// 0, included) is logged and moved to "<key>_unreadable" (so it is neither lost nor written over), and
// counts as absent; see ReadSavedRecord.
template <class T>
std::optional<T> ReadBoardRecord(GameData& data, std::string_view key);

}  // namespace hollin
