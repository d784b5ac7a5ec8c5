/*
 * Works out what a tap on the board's generators is worth, family by family.
 * FamilyWeightsModel::Initialize scans the inventory items, keeps one generator config per family
 * and has a GeneratorFamilyWeightsData read the sequences of each. SequenceWeights turns a
 * sequence into averages, which are then merged into one map in the order the generators were
 * kept. Both classes point at the shared parameters, which must outlive them, and both hold no
 * weights until their Initialize has run.
 */
#include "missions/daily/family_weights_model.h"

#include <cmath>
#include <exception>
#include <utility>

#include "frame/log/log.h"
#include "merge_engine/configs/auto_generator_item_config.h"
#include "merge_engine/configs/generator_item_config.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/sequences/item_sequence.h"
#include "missions/daily/generator_logger.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_generator_parameters.h"

namespace hollin {

namespace {

// Looks through the whole family, not a single item: one config with a tap sequence marks all its
// tiers, so parts that generate nothing themselves are left out as well.
bool FamilyHasGenerators(const std::string& family, const MissionGeneratorParameters& parameters) {
  for (const ItemConfigPtr& config : parameters.ItemConfigs()) {
    if (config->Family() != family) continue;
    const auto* generator = dynamic_cast<const IGeneratorItemConfig*>(config.get());
    if (generator != nullptr && !generator->SequenceDefinition().empty()) return true;
  }
  return false;
}

}  // namespace

FamilyWeightsData GeneratorFamilyWeightsData::SequenceWeights(const ItemSequence& sequence,
                                                              const MissionGeneratorParameters& parameters) {
  FamilyWeightsData weights;
  const bool allowGenerators = parameters.GeneratorConfig().AllowGeneratorsAndParts();
  for (const std::string& id : sequence.GetItemConfigIds()) {
    const IItemConfig* item = nullptr;
    for (const ItemConfigPtr& config : parameters.ItemConfigs()) {
      if (config->TemplateId() == id) {
        item = config.get();
        break;
      }
    }
    // An id without a config adds no weight, yet its draws still count in the pass length used
    // below, which lowers the average of the others.
    if (item == nullptr) continue;
    if (!allowGenerators && FamilyHasGenerators(item->Family(), parameters)) continue;
    // A tier 3 item with an id weight of 2 adds 8 * 2 = 16; over a pass length of 10 that becomes
    // 1.6.
    weights.AddFamilyWeight(item->Family(),
                            std::ldexp(1.0f, item->Tier()) * static_cast<float>(sequence.IdWeight(id)));
  }
  // Must follow the loop, since it divides the finished sums.
  weights.NormalizeWeights(sequence.SequenceSize());
  return weights;
}

FamilyWeightsData GeneratorFamilyWeightsData::WeightsOf(const std::string& subModuleId,
                                                        const std::string& definition) const {
  MergeEngine* engine = parameters_->GetMergeEngine();
  // Without an engine there is no sequence to read; the empty result makes the model drop this
  // generator.
  if (engine == nullptr) return {};
  try {
    const auto* sequence = dynamic_cast<const ItemSequence*>(
        &engine->SubModules().GetSubModuleInstance(subModuleId, definition));
    // The cast gives null when the submodule is of another kind than an item sequence, which
    // counts as yielding nothing.
    if (sequence == nullptr) return {};
    return SequenceWeights(*sequence, *parameters_);
  } catch (const std::exception& error) {
    // A generator whose sequence does not read prices nothing; the board's other generators still do.
    Log::Error("Daily mission generator: the sequence '" + definition + "' of generator " +
               generatorItemConfig_->TemplateId() + " does not read: " + error.what());
    return {};
  }
}

// Expects a freshly constructed object: a branch that is skipped leaves its weights untouched, and
// they are empty only the first time.
void GeneratorFamilyWeightsData::Initialize(ItemConfigPtr generatorItemConfig) {
  generatorItemConfig_ = std::move(generatorItemConfig);
  if (const auto* generator = dynamic_cast<const IGeneratorItemConfig*>(generatorItemConfig_.get())) {
    // A draw amount above zero is a limit, and a limited generator gets no tap weights.
    if (!generator->SequenceDefinition().empty() && generator->DrawAmount() <= 0)
      generatorFamilyWeightsData_ =
          WeightsOf(generator->SequenceSubModuleId(), generator->SequenceDefinition());
  }
  // Leaves the passive weights empty, so the merged result holds the tap weights alone.
  if (!parameters_->GeneratorConfig().AllowPassiveGeneratedItems()) return;
  if (const auto* autoGenerator = dynamic_cast<const IAutoGeneratorItemConfig*>(generatorItemConfig_.get())) {
    if (!autoGenerator->AutoGeneratorSequenceDefinition().empty() &&
        autoGenerator->AutoGeneratorDrawAmount() <= 0)
      autoGeneratorFamilyWeightsData_ = WeightsOf(autoGenerator->AutoGeneratorSequenceSubModuleId(),
                                                  autoGenerator->AutoGeneratorSequenceDefinition());
  }
}

bool GeneratorFamilyWeightsData::HasAnyFamily() const {
  return generatorFamilyWeightsData_.HasAnyFamily() || autoGeneratorFamilyWeightsData_.HasAnyFamily();
}

FamilyWeightsData GeneratorFamilyWeightsData::GetAllFamilyWeights() const {
  // The tap sequence goes first, so a family found in both sequences keeps its tap weight.
  return generatorFamilyWeightsData_.ConcatToNew(autoGeneratorFamilyWeightsData_);
}

bool GeneratorFamilyWeightsData::IsFromSameGenerator(const FamiliesData& families) const {
  // The two sequences are not combined: with A only from taps and B only passive, the pair A and B
  // gives false.
  return generatorFamilyWeightsData_.IsFromSameSequence(families) ||
         autoGeneratorFamilyWeightsData_.IsFromSameSequence(families);
}

void FamilyWeightsModel::Initialize() {
  const IMissionGeneratorConfig& config = parameters_->GeneratorConfig();
  // The highest-tier counting generator per family, families in the order first seen.
  std::vector<ItemConfigPtr> kept;
  for (const MergeItemPtr& item : parameters_->InventoryItems()) {
    if (item == nullptr) continue;
    const auto* itemConfig = dynamic_cast<const ScriptableItemConfig*>(item->ItemConfig());
    // A reward box may hold a generator component too, so it has to be ruled out before the
    // components are looked at.
    if (itemConfig == nullptr || itemConfig->HasCustomProperty<RewardCustomProperty>()) continue;
    const bool generates =
        item->HasComponent<GeneratorComponent>() ||
        (config.AllowAutoGeneratorFamilies() && item->HasComponent<AutoGeneratorComponent>());
    if (!generates) continue;
    bool seen = false;
    for (ItemConfigPtr& keptConfig : kept) {
      if (keptConfig->Family() != itemConfig->Family()) continue;
      seen = true;
      // Only a strictly higher tier replaces the kept config, and it takes over the same position.
      // Tiers 2, 5, 5 of one family keep the first 5 in the place of the 2, which matters because
      // the merge below favours earlier generators.
      if (itemConfig->Tier() > keptConfig->Tier()) keptConfig = item->SharedItemConfig();
      break;
    }
    if (!seen) kept.push_back(item->SharedItemConfig());
  }
  // Old results go first, so a repeated call reflects the present board only.
  highestTierGeneratorsFamilyWeights_.clear();
  familyWeights_ = FamilyWeightsData();
  for (const ItemConfigPtr& generator : kept) {
    GeneratorFamilyWeightsData weights(*parameters_);
    weights.Initialize(generator);
    // The highest tier was chosen before its sequences were read. If it yields nothing, its family
    // is dropped and no lower tier steps in.
    if (weights.HasAnyFamily()) highestTierGeneratorsFamilyWeights_.push_back(std::move(weights));
  }
  for (const GeneratorFamilyWeightsData& generator : highestTierGeneratorsFamilyWeights_)
    familyWeights_.Concat(generator.GetAllFamilyWeights());
  // Passes this very object, not a copy, so it comes after the weights are complete.
  GeneratorLogger::LogHighestTierGenerators(*this);
}

bool FamilyWeightsModel::IsFromSameGenerator(const FamiliesData& families) const {
  for (const GeneratorFamilyWeightsData& generator : highestTierGeneratorsFamilyWeights_) {
    // One generator must yield the whole list; families spread over two generators do not match.
    // An empty list matches as soon as one generator is kept.
    if (generator.IsFromSameGenerator(families)) return true;
  }
  return false;
}

}  // namespace hollin
