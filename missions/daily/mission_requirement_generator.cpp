/*
 * Splits an energy budget over a few families and finds, for each, the tier and amount that come
 * closest to its share. GenerateMissionRequirements filters the families once, then runs attempts
 * over the choices the families model offers, first strict and then relaxed. Each attempt resets
 * the collected items and the generated energy, and hands its families one by one to
 * TryRequirement, which adds to that energy as it succeeds. Initialize has to come first, since
 * the attempts work through the models it stores.
 */
#include "missions/daily/mission_requirement_generator.h"

#include <algorithm>
#include <cmath>

#include "merge_engine/configs/scriptable_item_config.h"
#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/generator_calculations_helper.h"
#include "missions/daily/generator_logger.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_generator_data_helper.h"
#include "missions/daily/mission_generator_parameters.h"

namespace hollin {

namespace {

using Calc = GeneratorCalculationsHelper;

// A tier no item has; the requirement fails.
constexpr int NO_TIER = -1;

}  // namespace

// Keeps plain pointers to both models, so they must outlive the use of this generator. The
// families model is built anew, which drops any earlier selection.
void MissionRequirementGenerator::Initialize(const FamilyWeightsModel& familyWeights,
                                             const ActiveObjectiveEnergyCostsModel& objectiveCosts) {
  familyWeights_ = &familyWeights;
  objectiveCosts_ = &objectiveCosts;
  requirementFamiliesModel_ = std::make_unique<RequirementFamiliesModel>(
      parameters_->GeneratorConfig().MaxRequirementAmount(), familyWeights);
  totalGeneratedEnergy_ = 0;
  GeneratorLogger::LogRequirementFamilies(*requirementFamiliesModel_);
}

FamiliesData MissionRequirementGenerator::GeneratedRequirementFamilies() const {
  if (!requirementFamiliesModel_ || !requirementFamiliesModel_->SelectedRequirementFamilies()) return {};
  return *requirementFamiliesModel_->SelectedRequirementFamilies();
}

// Leaves out the costliest objective families and those whose open objectives exceed the energy
// limit; with a limit of 500, a family at 500 stays and one at 501 goes. Families without an open
// objective pass the limit. The result is never empty, because one fallback family is added when
// the filter removes them all.
FamiliesData MissionRequirementGenerator::GetAvailableRequirementFamilies() {
  const FamiliesData top =
      objectiveCosts_->GetTopHighestEnergyCostingMissionFamilies(IGNORED_TOP_OBJECTIVE_FAMILIES);
  GeneratorLogger::LogTopFamiliesIgnored(top);
  const auto maxEnergy = static_cast<float>(parameters_->GeneratorConfig().MissionFamMaxTotalEnergy());
  FamiliesData available = familyWeights_->GetFamiliesWhere([&](const std::string& family) {
    if (top.HasFamily(family)) return false;
    return !objectiveCosts_->HasFamily(family) || objectiveCosts_->GetFamilyEnergy(family) <= maxEnergy;
  });
  if (available.HasAnyFamily()) {
    GeneratorLogger::LogAvailableFamilies(available);
    return available;
  }
  const std::string fallback = objectiveCosts_->HasAnyFamily()
                                   ? objectiveCosts_->GetLowestEnergyCostObjectiveFamily()
                                   : familyWeights_->GetRandomFamily(*random_);
  GeneratorLogger::LogFallbackFamily(fallback);
  available.AddFamily(fallback);
  return available;
}

GeneratedMissionItemAmountsData MissionRequirementGenerator::GenerateMissionRequirements(float totalEnergy) {
  totalIntendedEnergy_ = totalEnergy;
  totalGeneratedEnergy_ = 0;
  const FamiliesData available = GetAvailableRequirementFamilies();
  GeneratedMissionItemAmountsData requirements;
  requirementFamiliesModel_->Initialize(available);
  while (requirementFamiliesModel_->HasAvailableRequirementsToTry()) {
    if (TryAttempt(true, requirements)) return requirements;
  }
  // The strict attempts have used up the model's choices, so it is filled again from the same
  // families before the relaxed ones.
  requirementFamiliesModel_->Initialize(available);
  while (requirementFamiliesModel_->HasAvailableRequirementsToTry()) {
    if (TryAttempt(false, requirements)) break;
  }
  return requirements;
}

// Returns true only when every selected family yields an item. On failure, requirements and the
// generated energy keep what the families before the failing one made, until the next attempt
// clears them.
bool MissionRequirementGenerator::TryAttempt(bool strict, GeneratedMissionItemAmountsData& requirements) {
  RequirementFamiliesModel& model = *requirementFamiliesModel_;
  model.SelectRandomRequirementFamilies(*random_);
  requirements = GeneratedMissionItemAmountsData();
  totalGeneratedEnergy_ = 0;
  int itemCount = 0;
  // Families of one generator each aim at the whole budget, the others at an equal share: a budget
  // of 300 over three families starts at 100.
  float energy = model.IsSelectedFamiliesFromSameGenerator()
                     ? totalIntendedEnergy_
                     : totalIntendedEnergy_ / static_cast<float>(model.SelectedRequirementAmount());
  // A copy: a selection shared with the model loses each family as it is handled.
  const FamiliesData families = *model.SelectedRequirementFamilies();
  for (const std::string& family : families.GetAllFamilies()) {
    int amount = 0;
    GeneratedMissionItemPtr item = TryRequirement(family, energy, itemCount, strict, amount);
    // Done before the null check, so that a family that fails is marked too and the caller's loop
    // moves on to other choices.
    model.MarkFamilyUnavailableForRequirementAmount(family, model.SelectedRequirementAmount());
    if (item == nullptr) return false;
    const int remaining = model.GetRemainingFamiliesAmountAfter(family);
    // Spreads what is left over the families still to come, so that one miss is evened out by the
    // next. If the first of three makes 90 of a 300 budget, the other two aim at (300 - 90) / 2 =
    // 105 each.
    if (remaining >= 1 && !model.IsSelectedFamiliesFromSameGenerator())
      energy = (totalIntendedEnergy_ - totalGeneratedEnergy_) / static_cast<float>(remaining);
    requirements.AddItemAmount(item, amount);
    itemCount += amount;
  }
  return true;
}

bool MissionRequirementGenerator::OneTierLowerIsCloser(int tier, float energy, int itemCount,
                                                       const std::string& family) const {
  const float weight = familyWeights_->GetFamilyWeight(family);
  const int amountAt = Calc::GetAmountFor(tier, energy, weight);
  const float energyAt = Calc::GetEnergyFor(tier, amountAt, weight);
  const int amountBelow = Calc::GetAmountFor(tier - 1, energy, weight);
  const float energyBelow = Calc::GetEnergyFor(tier - 1, amountBelow, weight);
  const int remaining = requirementFamiliesModel_->GetRemainingFamiliesAmountAfter(family);
  // The remaining families are counted as one item each, so that they still fit under the cap. On
  // a tie the lower tier wins: for a target of 100, making 120 one tier down beats making 80 here.
  return amountBelow + itemCount + remaining <= parameters_->GeneratorConfig().MaxTotalItemCount() &&
         std::fabs(energy - energyBelow) <= std::fabs(energy - energyAt);
}

int MissionRequirementGenerator::HighestTierOf(const std::string& family) const {
  int highest = NO_TIER;
  for (const ItemConfigPtr& config : parameters_->ItemConfigs()) {
    if (config->Family() == family) highest = std::max(highest, config->Tier());
  }
  return highest;
}

// Picks a tier for a single item first, then trades tier against amount, then applies the highest
// tier and the item cap. The amount is meaningful only when the result is not null.
GeneratedMissionItemPtr MissionRequirementGenerator::TryRequirement(const std::string& family, float energy,
                                                                    int itemCount, bool strict, int& amount) {
  // A fallback family known only from the reward modifiers has no weight to price it with.
  if (!familyWeights_->HasFamily(family)) return nullptr;
  const IMissionGeneratorConfig& config = parameters_->GeneratorConfig();
  const float weight = familyWeights_->GetFamilyWeight(family);
  int tier = Calc::GetTierFor(1, energy, weight);
  amount = 1;

  if (Calc::GetEnergyFor(tier, amount, weight) < energy) {
    float next = 0;
    // Climbs while one item of the next tier still fits the energy. If tiers 3, 4 and 5 are worth
    // 40, 80 and 160, a target of 100 climbs from 3 to 4 and stops. The loop ends once the next
    // tier reaches the target, so energy has to grow with the tier.
    do {
      next = Calc::GetEnergyFor(tier + 1, amount, weight);
      if (next <= energy) ++tier;
    } while (next < energy);
  }
  if (OneTierLowerIsCloser(tier, energy, itemCount, family)) {
    amount = Calc::GetAmountFor(tier - 1, energy, weight);
    --tier;
    GeneratorLogger::LogTierChanged(family, tier + 1, tier);
  }

  const int highest = HighestTierOf(family);
  if (tier > highest) {
    if (OneTierLowerIsCloser(highest, energy, itemCount, family)) {
      amount = Calc::GetAmountFor(highest - 1, energy, weight);
      tier = highest - 1;
    } else {
      // If even this does not fit, the tier stays above the highest and the check below deals with
      // it. With a cap of 20 and 4 items so far, 8 at the highest tier fit (4 + 16), 9 do not.
      const int atHighest = Calc::GetAmountFor(highest, energy, weight);
      // Twice the amount must fit: capping a tier trades one item for many.
      if (itemCount + 2 * atHighest <= config.MaxTotalItemCount()) {
        tier = highest;
        amount = atHighest;
      }
    }
    GeneratorLogger::LogTierChanged(family, highest, tier);
  }

  // Holds back one item for each family still to come: a cap of 10 with 4 items gathered and 2
  // families left allows 4.
  const int allowed = config.MaxTotalItemCount() - itemCount -
                      requirementFamiliesModel_->GetRemainingFamiliesAmountAfter(family);
  if (tier > highest || amount > allowed) {
    if (strict) {
      tier = NO_TIER;
    } else {
      tier = highest;
      // At least one item is asked for even when nothing is allowed, so a relaxed attempt may pass
      // the cap.
      amount = std::max(1, allowed);
    }
  }
  if (strict && tier != NO_TIER) {
    const float made = Calc::GetEnergyFor(tier, amount, weight);
    // A target of 100 accepts 85 to 115, both ends included.
    if (std::fabs(energy - made) > energy * static_cast<float>(STRICT_ENERGY_DIVERGENCE_PERCENT) / 100.0f) {
      GeneratorLogger::LogEnergyDivergence(family, energy, made);
      tier = NO_TIER;
    }
  }
  if (amount == 0 || tier < 0) return nullptr;

  const IItemConfig* item =
      MissionGeneratorDataHelper::FindItemConfig(parameters_->ItemConfigs(), family, tier);
  // HighestTierOf counts configs of every type, but the lookup needs a scriptable one at exactly
  // this tier, so a gap in the tiers ends here.
  if (item == nullptr) {
    GeneratorLogger::LogErrorItemNotFoundInConfigs(family, tier);
    return nullptr;
  }
  const float made = Calc::GetEnergyFor(tier, amount, weight);
  // Since families of one generator each aim at the whole budget, the largest counts and not the
  // sum: 90 and 100 make 100.
  if (requirementFamiliesModel_->IsSelectedFamiliesFromSameGenerator()) {
    totalGeneratedEnergy_ = std::max(totalGeneratedEnergy_, made);
  } else {
    totalGeneratedEnergy_ += made;
  }
  return MissionGeneratorDataHelper::CreateItemData(item->TemplateId(), item->Family(), "");
}

}  // namespace hollin
