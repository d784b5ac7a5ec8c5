/*
 * Estimates the energy that the active item objectives still call for, summed per item family, and
 * ranks the families by it. Initialize takes a snapshot of the objectives and the board, so it has
 * to run before the getters and again when either changes. The getters each sort a fresh copy of
 * the totals and leave the stored ones alone.
 */
#include "missions/daily/active_objective_energy_costs_model.h"

#include <algorithm>

#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/generator_calculations_helper.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_generator_parameters.h"
#include "missions/objectives/item_mission_objective.h"

namespace hollin {

void ActiveObjectiveEnergyCostsModel::Initialize(const std::vector<ItemMissionObjective*>& activeObjectives) {
  familyCosts_ = {};
  const std::vector<MergeItemPtr> board = parameters_->InventoryItems();
  const auto& modifiers = parameters_->GeneratorConfig().RewardFamilyModifiers();
  for (const ItemMissionObjective* objective : activeObjectives) {
    if (objective == nullptr) continue;
    for (const auto& [config, amount] : objective->GetObjectives()) {
      if (config == nullptr) continue;
      const auto held = std::count_if(board.begin(), board.end(), [&](const MergeItemPtr& item) {
        return item != nullptr && item->TemplateId() == config->TemplateId();
      });
      // Items on the board count only when they cover the whole demand: with 3 asked and 3 held
      // the entry costs nothing, with 2 held all 3 are costed.
      if (held >= amount) continue;
      float weight = 0;
      if (familyWeights_->HasFamily(config->Family())) {
        weight = familyWeights_->GetFamilyWeight(config->Family());
      } else if (std::any_of(modifiers.begin(), modifiers.end(), [&](const FamilyModifierInfo& info) {
                   // A family without a weight of its own still counts, at a fixed weight, when
                   // the generator config lists a modifier for it; other families are left out.
                   return info.family == config->Family();
                 })) {
        weight = REWARD_MODIFIER_FAMILY_WEIGHT;
      } else {
        continue;
      }
      // Adds up, so a family asked for by several objectives gets one total.
      familyCosts_[config->Family()] +=
          GeneratorCalculationsHelper::GetEnergyFor(config->Tier(), amount, weight);
    }
  }
}

std::vector<std::pair<std::string, float>> ActiveObjectiveEnergyCostsModel::DescendingOrderedFamilyCosts()
    const {
  std::vector<std::pair<std::string, float>> ordered(familyCosts_.begin(), familyCosts_.end());
  // Stable, so families of equal cost keep their order from familyCosts_.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return ordered;
}

std::string ActiveObjectiveEnergyCostsModel::GetHighestEnergyCostObjectiveFamily() const {
  const auto ordered = DescendingOrderedFamilyCosts();
  return ordered.empty() ? std::string() : ordered.front().first;
}

std::string ActiveObjectiveEnergyCostsModel::GetLowestEnergyCostObjectiveFamily() const {
  const auto ordered = DescendingOrderedFamilyCosts();
  return ordered.empty() ? std::string() : ordered.back().first;
}

FamiliesData ActiveObjectiveEnergyCostsModel::GetTopHighestEnergyCostingMissionFamilies(int count) const {
  FamiliesData top;
  for (const auto& [family, energy] : DescendingOrderedFamilyCosts()) {
    // Stops early at the requested count; a count of zero or less gives an empty result, and fewer
    // families than asked gives them all.
    if (top.Count() >= count) break;
    top.AddFamily(family);
  }
  return top;
}

}  // namespace hollin
