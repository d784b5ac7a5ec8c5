/*
 * Folds the parallel lists into one amount per template, and both the fulfilled check and the
 * progress read that lookup. The lookup is built lazily, so the methods that edit the lists clear
 * it.
 */
#include "missions/objectives/item_mission_objective.h"

#include <algorithm>

#include "frame/log/log.h"
#include "missions/model/i_missions_data_provider.h"

namespace hollin {

std::vector<std::pair<const ScriptableItemConfig*, int>> ItemMissionObjective::GetObjectives() const {
  std::vector<std::pair<const ScriptableItemConfig*, int>> pairs;
  const std::size_t count = std::min(objectives.size(), amounts.size());
  pairs.reserve(count);
  for (std::size_t i = 0; i < count; ++i) pairs.emplace_back(objectives[i], amounts[i]);
  return pairs;
}

const platform::InsertionOrderedMap<std::string, int>& ItemMissionObjective::GetMissionObjectivesIds() const {
  // An empty lookup means not built yet. Writing to the public lists directly after a query leaves
  // the old amounts in use until something clears it.
  if (!missionObjectiveItemsLookup.empty()) return missionObjectiveItemsLookup;
  for (const auto& [config, amount] : GetObjectives()) {
    if (config == nullptr) continue;
    auto [entry, added] = missionObjectiveItemsLookup.try_emplace(config->TemplateId(), amount);
    if (added) continue;
    // Entries of 2 and 3 for the same template require 5 together.
    entry->second += amount;
    if (!duplicateLogged_) {
      duplicateLogged_ = true;
      Log::Error("Item mission objective lists template {0} twice; its amounts are added",
                 config->TemplateId());
    }
  }
  return missionObjectiveItemsLookup;
}

bool ItemMissionObjective::IsFulfilled(const IMissionsDataProvider& provider, void*) const {
  for (const auto& [templateId, amount] : GetMissionObjectivesIds()) {
    if (provider.GetUsableItemsAmount(templateId) < amount) return false;
  }
  return true;
}

MissionProgress ItemMissionObjective::GetProgress(const IMissionsDataProvider& provider, void*) const {
  double done = 0;
  double total = 0;
  for (const auto& [templateId, amount] : GetMissionObjectivesIds()) {
    total += amount;
    // Holding 8 of a required 5 counts 5, so a surplus of one template cannot hide a shortage of
    // another.
    done += std::min(provider.GetUsableItemsAmount(templateId), amount);
  }
  return {done, total};
}

void ItemMissionObjective::AddItemsToRequirement(const ScriptableItemConfig* itemConfig, int amount) {
  if (itemConfig == nullptr) return;
  // Evens out the lengths first, so that the two appends below land on the same index. Missing
  // amounts become 0 here, not the 1 of ItemListChanged, so an existing entry ends up with exactly
  // the amount added.
  amounts.resize(objectives.size(), 0);
  bool found = false;
  for (std::size_t i = 0; i < objectives.size() && !found; ++i) {
    if (objectives[i] && objectives[i]->TemplateId() == itemConfig->TemplateId()) {
      amounts[i] += amount;
      found = true;
    }
  }
  if (!found) {
    // The list holds the registry's configs, which the game never changes through it.
    objectives.push_back(const_cast<ScriptableItemConfig*>(itemConfig));
    amounts.push_back(amount);
  }
  // Also ends the use of references handed out earlier, whose contents change here.
  missionObjectiveItemsLookup.clear();
}

void ItemMissionObjective::ItemListChanged() {
  amounts.resize(objectives.size(), 1);
  missionObjectiveItemsLookup.clear();
}

}  // namespace hollin
