/*
 * Turns the energy spent on a mission's requirements into one reward box. GenerateItemBoxReward
 * drives the rest: it picks a family, works out the box's energy, spends that energy on items of
 * the family and wraps the resulting sequence text as a single item amount. Initialize has to run
 * first, because the weights and costs pointers start out null and are read without a check.
 */
#include "missions/daily/mission_reward_generator.h"

#include <cmath>
#include <utility>
#include <vector>

#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/daily_mission_data_helper.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/generator_calculations_helper.h"
#include "missions/daily/generator_logger.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_generator_data_helper.h"
#include "missions/daily/mission_generator_parameters.h"
#include "missions/daily/mission_random.h"

namespace hollin {

void MissionRewardGenerator::Initialize(const FamilyWeightsModel& familyWeights,
                                        const ActiveObjectiveEnergyCostsModel& objectiveCosts,
                                        FamiliesData finalizedRequirementFamilies,
                                        float totalGeneratedMissionEnergy) {
  familyWeights_ = &familyWeights;
  objectiveCosts_ = &objectiveCosts;
  finalizedRequirementFamilies_ = std::move(finalizedRequirementFamilies);
  totalGeneratedMissionEnergy_ = totalGeneratedMissionEnergy;
}

std::string MissionRewardGenerator::GetRewardFamily() {
  // Objective costs come first; the random draw is the fallback when they hold no family.
  if (objectiveCosts_->HasAnyFamily()) return objectiveCosts_->GetHighestEnergyCostObjectiveFamily();
  FamiliesData candidates = familyWeights_->GetFamiliesWhere(
      [&](const std::string& family) { return !finalizedRequirementFamilies_.HasFamily(family); });
  // Modifier families join the draw even when a requirement already uses them, since the filter
  // above covers only the weighted families.
  for (const FamilyModifierInfo& modifier : parameters_->GeneratorConfig().RewardFamilyModifiers())
    candidates.AddDistinct(modifier.family);
  if (candidates.HasAnyFamily()) return candidates.Random(*random_);
  return finalizedRequirementFamilies_.HasAnyFamily() ? finalizedRequirementFamilies_.ElementAt(0)
                                                      : std::string();
}

float MissionRewardGenerator::GetBoxEnergy(const IMissionDefinitionConfig& definition) const {
  const IMissionGeneratorConfig& config = parameters_->GeneratorConfig();
  // The percent is used as a plain factor: a total of 1000 at 0.5 refunds 500, and tokens worth
  // 200 then leave 300 for items.
  const float refund = totalGeneratedMissionEnergy_ * definition.RefundEnergyPercent();
  const int tokenValue = config.TokenEnergyValue() * definition.TokenRewardAmount();
  if (!DailyMissionDataHelper::GrantsTokenReward(config, definition, totalGeneratedMissionEnergy_)) {
    GeneratorLogger::LogTokenExcluded(refund, tokenValue);
    return refund;
  }
  return refund - static_cast<float>(tokenValue);
}

std::string MissionRewardGenerator::GetItemSequence(const std::string& family, float energy) {
  const IMissionGeneratorConfig& config = parameters_->GeneratorConfig();
  const float weight = familyWeights_->HasFamily(family) ? familyWeights_->GetFamilyWeight(family) : 1.0f;
  // The first modifier of the family rescales the energy and later ones are ignored: 100 energy
  // with multiplier 2 buys items worth 50.
  for (const FamilyModifierInfo& modifier : config.RewardFamilyModifiers()) {
    if (modifier.family != family) continue;
    energy /= modifier.multiplier;
    break;
  }
  std::vector<const IItemConfig*> items;
  while (energy > 0) {
    // The upper bound of Range is exclusive, hence the + 1 to let the highest tier be drawn.
    int tier = random_->Range(config.MinRewardItemTier(), config.MaxRewardItemTier() + 1);
    bool last = false;
    // When the drawn tier costs more than what is left, the remainder itself is converted to a
    // tier and that item closes the box.
    if (GeneratorCalculationsHelper::GetEnergyFor(tier, 1, weight) > energy) {
      tier = GeneratorCalculationsHelper::GetTierFor(1, energy, weight);
      last = true;
    }
    const IItemConfig* item =
        MissionGeneratorDataHelper::FindItemConfig(parameters_->ItemConfigs(), family, tier);
    // Tiers may have gaps in the configs, so the search steps down: from 3 it tries 2, 1 and 0
    // before giving up.
    while (item == nullptr && tier >= 1) {
      --tier;
      item = MissionGeneratorDataHelper::FindItemConfig(parameters_->ItemConfigs(), family, tier);
    }
    if (item == nullptr) {
      GeneratorLogger::LogErrorItemNotFoundInConfigs(family, tier);
      // Giving up drops the items already picked too, so the caller sees no box rather than a
      // partial one.
      return {};
    }
    items.push_back(item);
    if (last) break;
    // Charges the tier actually found: a drawn 5 that fell back to 3 pays only for 3.
    energy -= GeneratorCalculationsHelper::GetEnergyFor(tier, 1, weight);
  }
  if (items.empty()) return {};
  std::string sequence = MissionGeneratorDataHelper::CreateItemSequence(items);
  GeneratorLogger::LogBoxContents(sequence);
  return sequence;
}

std::optional<GeneratedMissionItemAmountsData> MissionRewardGenerator::GenerateItemBoxReward(
    const IMissionDefinitionConfig& definition) {
  const std::string family = GetRewardFamily();
  const std::string sequence = GetItemSequence(family, GetBoxEnergy(definition));
  if (sequence.empty()) return std::nullopt;
  // Numbers are drawn only once there is a box to name. The id and the family take one each,
  // giving a family such as DailyMissionRewardBox%wood%8.
  const std::string id = REWARD_BOX_ID_PREFIX + std::to_string(ids_->NewIdNumber());
  const std::string boxFamily = std::string(REWARD_BOX_FAMILY_PREFIX) + REWARD_BOX_FAMILY_SEPARATOR + family +
                                REWARD_BOX_FAMILY_SEPARATOR + std::to_string(ids_->NewIdNumber());
  return MissionGeneratorDataHelper::CreateItemAmountData(id, boxFamily, sequence, 1);
}

}  // namespace hollin
