/*
 * Builds a mission record in stages that feed each other: the board's family weights price the
 * open objectives, both guide the requirements, and the requirements' families and energy then
 * steer the reward box. One random source serves all the draws, so moving a stage changes what a
 * scripted source yields. A board without families or a missing definition ends the call with
 * nothing, while a missing box, citizen or description only leaves that part of the record unset.
 */
#include "missions/daily/mission_generator.h"

#include <string>
#include <utility>

#include "missions/citizens/citizen_config.h"
#include "missions/daily/active_objective_energy_costs_model.h"
#include "missions/daily/family_weights_model.h"
#include "missions/daily/generator_logger.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_requirement_generator.h"
#include "missions/daily/mission_reward_generator.h"
#include "platform/engine/text/format.h"

namespace hollin {

MissionGenerator::MissionGenerator(MissionGeneratorParameters parameters,
                                   std::shared_ptr<IMissionRandomFactory> random)
    : parameters_(std::move(parameters)),
      random_(random ? std::move(random) : std::make_shared<GameMissionRandomFactory>()) {
  // The log gets the address of the member, as the argument has been moved from and ends with this
  // call.
  GeneratorLogger::SetParameters(&parameters_);
}

MissionGenerator::~MissionGenerator() {
  // With two generators alive the log holds the later one's parameters, and the end of the earlier
  // one must leave them in place.
  if (GeneratorLogger::Parameters() == &parameters_) GeneratorLogger::SetParameters(nullptr);
}

const IMissionDefinitionConfig* MissionGenerator::GetMissionDefinition(IMissionRandom& random) const {
  const IMissionGeneratorConfig& config = parameters_.GeneratorConfig();
  const IMissionDefinitionTableConfig* table = nullptr;
  if (config.ConditionalDefinitionOverrides()) {
    for (const IMissionDefinitionTableOverrideConfig* conditional : config.OverrideDefinitionTables()) {
      // There is no break, so the last match wins: when tables A and B both match, B is used. A
      // last match with a null table clears an earlier one and leads to the default below.
      if (conditional != nullptr && conditional->Matches()) table = conditional->OverrideTableConfig();
    }
  }
  if (table == nullptr) table = config.DefaultMissionDefinitionTableConfig();
  if (table == nullptr) return nullptr;

  // Entries without a definition weigh nothing: the content check refuses them, the game skips them.
  std::vector<const IMissionDefinitionEntry*> entries;
  float total = 0;
  for (const IMissionDefinitionEntry* entry : table->MissionDefinitionEntries()) {
    if (entry->Config() == nullptr) continue;
    entries.push_back(entry);
    total += entry->Weight();
  }
  // The negated test refuses a NaN total as well as zero or less. Passing it also means that
  // entries is not empty, which back() at the end relies on.
  if (!(total > 0)) return nullptr;

  const float roll = random.Range01();
  float share = 0;
  for (const IMissionDefinitionEntry* entry : entries) {
    share += entry->Weight() / total;
    // Weights 1 and 3 give running shares of 0.25 and 1: a roll of 0.25 still takes the first
    // entry, 0.5 the second.
    if (!(share < roll)) return entry->Config();
  }
  // The shares may fall short of 1 by rounding.
  return entries.back()->Config();
}

std::optional<GeneratedMissionData> MissionGenerator::GenerateMission(
    const std::vector<ItemMissionObjective*>& activeObjectives) {
  // Declared before the models, so it is destroyed after them on every return path. Without it the
  // log could keep pointers into this call's stack.
  struct ClearModels {
    ~ClearModels() { GeneratorLogger::ClearCurrentModels(); }
  } clearModels;
  const std::unique_ptr<IMissionRandom> random = random_->NewRandom();

  FamilyWeightsModel familyWeights(parameters_);
  familyWeights.Initialize();
  if (!familyWeights.HasAnyFamily()) {
    GeneratorLogger::LogErrorNoFamilyInfo();
    return std::nullopt;
  }
  ActiveObjectiveEnergyCostsModel objectiveCosts(parameters_, familyWeights);
  objectiveCosts.Initialize(activeObjectives);

  const IMissionDefinitionConfig* definition = GetMissionDefinition(*random);
  if (definition == nullptr) {
    GeneratorLogger::LogErrorNoDefinitionConfigs();
    return std::nullopt;
  }

  GeneratedMissionData mission;
  MissionRequirementGenerator requirements(parameters_, *random);
  requirements.Initialize(familyWeights, objectiveCosts);
  mission.missionObjective =
      requirements.GenerateMissionRequirements(static_cast<float>(definition->TotalEnergyCost()));
  mission.objectivesEnergyCost = requirements.TotalGeneratedEnergy();

  // Has to follow GenerateMissionRequirements: before it no families are selected and the energy
  // is 0.
  MissionRewardGenerator rewards(parameters_, *random, *random_);
  rewards.Initialize(familyWeights, objectiveCosts, requirements.GeneratedRequirementFamilies(),
                     requirements.TotalGeneratedEnergy());
  if (auto box = rewards.GenerateItemBoxReward(*definition)) mission.rewards.push_back(std::move(*box));

  const CitizenConfig* citizen = nullptr;
  if (const ICitizenRegistryConfig* citizens = parameters_.CitizensConfig()) {
    const std::vector<const CitizenConfig*> listed = citizens->Citizens();
    if (!listed.empty())
      citizen = listed[static_cast<std::size_t>(random->Range(0, static_cast<int>(listed.size())))];
  }
  if (citizen == nullptr) GeneratorLogger::LogErrorNoCitizenConfig();

  mission.id =
      platform::Format("daily_mission_{0}_{1}", definition->Id(), std::to_string(random_->NewIdNumber()));
  mission.missionTitle = MISSION_TITLE;
  if (const ICitizenMissionDescriptionsConfig* descriptions = parameters_.CitizenDescriptionsConfig()) {
    const std::vector<std::string>& keys = descriptions->CitizenDescriptions();
    if (!keys.empty())
      mission.missionDesc = keys[static_cast<std::size_t>(random->Range(0, static_cast<int>(keys.size())))];
  }
  mission.citizenId = citizen != nullptr ? citizen->Id() : std::string();
  mission.missionDefinitionId = definition->Id();
  mission.missionPhase = MissionPhase::Resources;
  return mission;
}

}  // namespace hollin
