/*
 * Logs the generator's errors and remembers which models belong to the current run. The state is
 * shared by all callers, so SetParameters has to come before the models report themselves: it
 * clears both model pointers, and without parameters no model is taken.
 */
#include "missions/daily/generator_logger.h"

#include "frame/log/log.h"
#include "missions/daily/mission_generator_parameters.h"

namespace hollin {

void GeneratorLogger::SetParameters(const MissionGeneratorParameters* parameters) {
  parameters_ = parameters;
  // Drops the models of the previous run, which may no longer exist.
  familyWeights_ = nullptr;
  requirementFamilies_ = nullptr;
}

void GeneratorLogger::LogErrorNoFamilyInfo() {
  Log::Error(NO_FAMILY_INFO);
}

void GeneratorLogger::LogErrorNoDefinitionConfigs() {
  Log::Error(NO_DEFINITION_CONFIGS);
}

void GeneratorLogger::LogErrorNoCitizenConfig() {
  Log::Error(NO_CITIZEN_CONFIG);
}

std::string GeneratorLogger::ItemNotFoundMessage(const std::string& family, int tier) {
  return "Could not find an itemConfig with family: " + family + " and tier: " + std::to_string(tier) +
         ". This should not happen";
}

void GeneratorLogger::LogErrorItemNotFoundInConfigs(const std::string& family, int tier) {
  Log::Error(ItemNotFoundMessage(family, tier));
}

void GeneratorLogger::LogHighestTierGenerators(const FamilyWeightsModel& model) {
  // The models are watched only while the last generator asks for its results.
  if (parameters_ != nullptr && parameters_->LogResults()) familyWeights_ = &model;
}

void GeneratorLogger::LogRequirementFamilies(const RequirementFamiliesModel& model) {
  // When results are not wanted, the pointer keeps its present value.
  if (parameters_ != nullptr && parameters_->LogResults()) requirementFamilies_ = &model;
}

}  // namespace hollin
