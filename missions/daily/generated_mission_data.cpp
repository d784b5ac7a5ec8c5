/*
 * Keeps, compares and saves the item amounts of a generated mission. In memory the amounts are a
 * map keyed by record pointer; the Adapter turns it into two parallel lists through
 * SavedItemAmounts and back again. Since pointers mean nothing in a save, the SameContent
 * functions compare records by value and position, which lets a record be matched with one read
 * back later.
 */
#include "missions/daily/generated_mission_data.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "frame/log/log.h"
#include "platform/engine/json.h"

namespace hollin {

namespace {

// The saved form of an amounts record.
struct SavedItemAmounts {
  // Entry i of this list belongs to entry i of amounts, so both must be filled in step.
  std::vector<GeneratedMissionItemData> items;
  std::vector<int32_t> amounts;
  platform::json::Extras extras;
  PLATFORM_RECORD(SavedItemAmounts, items, amounts, extras)
};

// The extras are left out, so records that differ only in unknown members count as the same item.
bool SameItem(const GeneratedMissionItemData& a, const GeneratedMissionItemData& b) {
  return a.id == b.id && a.family == b.family && a.sequenceDefinition == b.sequenceDefinition;
}

}  // namespace

int GeneratedMissionItemAmountsData::TotalItemAmount() const {
  int total = 0;
  for (const auto& [item, amount] : itemAmounts_) total += amount;
  return total;
}

int GeneratedMissionItemAmountsData::GetAmountOf(const GeneratedMissionItemPtr& item) const {
  auto found = itemAmounts_.find(item);
  return found == itemAmounts_.end() ? 0 : found->second;
}

void GeneratedMissionItemAmountsData::AddItemAmount(const GeneratedMissionItemPtr& item, int amount) {
  // The amount is added as given: a negative one subtracts, and an entry that reaches zero stays
  // in the map.
  itemAmounts_[item] += amount;
}

void GeneratedMissionItemAmountsData::AddItemAmounts(const GeneratedMissionItemAmountsData* other) {
  // The self check keeps a record added to itself unchanged; without it every amount would double.
  if (other == nullptr || other == this) return;
  for (const auto& [item, amount] : other->itemAmounts_) AddItemAmount(item, amount);
}

bool SameContent(const GeneratedMissionItemAmountsData& a, const GeneratedMissionItemAmountsData& b) {
  // Equal sizes let the loop below test only the left iterator for its end.
  if (a.ItemAmounts().size() != b.ItemAmounts().size()) return false;
  auto left = a.ItemAmounts().begin();
  auto right = b.ItemAmounts().begin();
  for (; left != a.ItemAmounts().end(); ++left, ++right) {
    // Order counts: the same two items listed the other way round are not the same content.
    if (left->second != right->second || !SameItem(*left->first, *right->first)) return false;
  }
  return true;
}

bool SameContent(const GeneratedMissionData& a, const GeneratedMissionData& b) {
  // Rewards are compared box by box at the same index, so the sizes must agree before b is
  // indexed.
  if (a.rewards.size() != b.rewards.size()) return false;
  for (std::size_t i = 0; i < a.rewards.size(); ++i) {
    if (!SameContent(a.rewards[i], b.rewards[i])) return false;
  }
  // The energy cost is compared exactly, without a tolerance, and the extras do not take part.
  return a.id == b.id && a.missionDefinitionId == b.missionDefinitionId && a.missionTitle == b.missionTitle &&
         a.missionDesc == b.missionDesc && a.citizenId == b.citizenId &&
         a.objectivesEnergyCost == b.objectivesEnergyCost && a.missionPhase == b.missionPhase &&
         SameContent(a.missionObjective, b.missionObjective);
}

}  // namespace hollin

namespace platform::json::detail {

void Adapter<hollin::GeneratedMissionItemAmountsData>::Write(
    const hollin::GeneratedMissionItemAmountsData& value, Value& out) {
  hollin::SavedItemAmounts saved;
  for (const auto& [item, amount] : value.ItemAmounts()) {
    // A null key is written as an empty record rather than skipped, which keeps the lists equally
    // long and their indexes aligned.
    saved.items.push_back(item ? *item : hollin::GeneratedMissionItemData{});
    saved.amounts.push_back(amount);
  }
  saved.extras = value.extras;
  Adapter<hollin::SavedItemAmounts>::Write(saved, out);
}

void Adapter<hollin::GeneratedMissionItemAmountsData>::Read(const Value& in,
                                                            hollin::GeneratedMissionItemAmountsData& target,
                                                            const Path& path) {
  hollin::SavedItemAmounts saved;
  Adapter<hollin::SavedItemAmounts>::Read(in, saved, path);
  if (saved.items.size() != saved.amounts.size()) {
    hollin::Log::Error("Generated mission item amounts at '" + path.ToString() + "' list " +
                       std::to_string(saved.items.size()) + " items and " +
                       std::to_string(saved.amounts.size()) + " amounts; keeping the pairs both lists hold");
  }
  // Starting from a new object drops whatever the target held, so amounts are not added to old
  // ones.
  target = hollin::GeneratedMissionItemAmountsData();
  // Three items with two amounts give two pairs; the third item is dropped.
  const std::size_t count = std::min(saved.items.size(), saved.amounts.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Each index gets a record object of its own, so equal saved records stay separate entries.
    // Pointers held from before the save do not find these entries.
    target.AddItemAmount(std::make_shared<hollin::GeneratedMissionItemData>(std::move(saved.items[i])),
                         saved.amounts[i]);
  }
  target.extras = std::move(saved.extras);
}

}  // namespace platform::json::detail
