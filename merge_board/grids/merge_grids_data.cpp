#include "merge_board/grids/merge_grids_data.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "frame/log/log.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"

namespace hollin {

const MergeGridsEntry* MergeGridsData::GetEntry(std::string_view gridName) const {
  auto found = std::find_if(mergeGrids.begin(), mergeGrids.end(),
                            [&](const MergeGridsEntry& entry) { return entry.gridName == gridName; });
  return found == mergeGrids.end() ? nullptr : &*found;
}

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
  if (entry == nullptr) {
    entry = &mergeGrids.emplace_back();
    entry->gridName = std::string(gridName);
  }
  entry->inventory = std::move(inventory);
  entry->itemQueue = std::move(itemQueue);
}

template <class T>
std::optional<T> ReadBoardRecord(GameData& data, std::string_view key) {
  const platform::json::Value* record = data.FindRecord(key);
  if (record == nullptr || record->is_null()) return std::nullopt;
  try {
    return platform::json::FromValue<T>(*record);
  } catch (const std::exception& error) {
    const std::string aside = std::string(key) + "_unreadable";
    Log::Error("Save record '{0}' can't be read ({1}); kept as '{2}'", key, error.what(), aside);
    platform::json::Value copy = *record;
    data.RemoveRecord(key);
    data.SetRecord(aside, std::move(copy));
    return std::nullopt;
  }
}

template std::optional<SerializableHollinInventoryData> ReadBoardRecord(GameData&, std::string_view);
template std::optional<SerializableItemQueue> ReadBoardRecord(GameData&, std::string_view);
template std::optional<SerializableInventory> ReadBoardRecord(GameData&, std::string_view);
template std::optional<MergeGridsData> ReadBoardRecord(GameData&, std::string_view);

}  // namespace hollin
