/*
 * Looks up, edits and reads the board records of the save. Entries sit in a plain list searched by
 * grid name: a lookup takes the first match, while a delete removes all of them, so duplicates of
 * a name go together. ReadBoardRecord works apart from that list: it reads one record by its key
 * and adds a check on the main board's size that parsing alone would let through.
 */
#include "merge_board/grids/merge_grids_data.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/engine/json.h"
#include "platform/engine/text/format.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_records.h"

namespace hollin {

const MergeGridsEntry* MergeGridsData::GetEntry(std::string_view gridName) const {
  auto found = std::find_if(mergeGrids.begin(), mergeGrids.end(),
                            [&](const MergeGridsEntry& entry) { return entry.gridName == gridName; });
  return found == mergeGrids.end() ? nullptr : &*found;
}

// Dropping const is sound because this object is itself non-const here. The pointer leads into the
// vector, so appending or deleting an entry can leave it dangling.
MergeGridsEntry* MergeGridsData::GetEntry(std::string_view gridName) {
  return const_cast<MergeGridsEntry*>(std::as_const(*this).GetEntry(gridName));
}

void MergeGridsData::Delete(std::string_view gridName) {
  std::erase_if(mergeGrids, [&](const MergeGridsEntry& entry) { return entry.gridName == gridName; });
}

std::vector<std::string> MergeGridsData::SavedGridNames() const {
  std::vector<std::string> names;
  names.reserve(mergeGrids.size());
  for (const MergeGridsEntry& entry : mergeGrids) names.push_back(entry.gridName);
  return names;
}

void MergeGridsData::SetMergeGridData(std::string_view gridName, SerializableInventory inventory,
                                      SerializableItemQueue itemQueue) {
  MergeGridsEntry* entry = GetEntry(gridName);
  // An existing entry keeps its place in the list and its extras, since only the two records are
  // replaced.
  if (entry == nullptr) {
    entry = &mergeGrids.emplace_back();
    entry->gridName = std::string(gridName);
  }
  entry->inventory = std::move(inventory);
  entry->itemQueue = std::move(itemQueue);
}

template <class T>
std::optional<T> ReadBoardRecord(GameData& data, std::string_view key) {
  // The game never writes a null board record; the legacy stash record may be one.
  const NullRecord null =
      std::is_same_v<T, SerializableInventory> ? NullRecord::IsAbsent : NullRecord::IsUnreadable;
  std::optional<T> record = ReadSavedRecord<T>(data, key, null);
  if constexpr (std::is_same_v<T, SerializableHollinInventoryData>) {
    // A main board without a size would read as absent and be replaced by the starting board.
    if (record && record->inventory && record->inventory->size <= 0) {
      data.SetAsideUnreadable(key,
                              platform::Format("field 'inventory.size': expected a size above 0, got {0}",
                                               record->inventory->size));
      return std::nullopt;
    }
  }
  return record;
}

// The template body is in this .cpp, so each record type needs an instantiation here; another type
// would compile in its caller and then fail to link.
template std::optional<SerializableHollinInventoryData> ReadBoardRecord(GameData&, std::string_view);
template std::optional<SerializableItemQueue> ReadBoardRecord(GameData&, std::string_view);
template std::optional<SerializableInventory> ReadBoardRecord(GameData&, std::string_view);
template std::optional<MergeGridsData> ReadBoardRecord(GameData&, std::string_view);

}  // namespace hollin
