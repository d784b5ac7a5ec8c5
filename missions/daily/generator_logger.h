#pragma once
// The daily mission generator's log. Only the four errors write (to the error log); the other hooks
// mark the steps worth watching while tuning and write nothing. It keeps the parameters of the last
// generator made, and the current models only while that generator logs its results.

#include <string>

namespace hollin {

class FamiliesData;
class FamilyWeightsModel;
class MissionGeneratorParameters;
class RequirementFamiliesModel;

class GeneratorLogger {
 public:
  static constexpr const char* NO_FAMILY_INFO =
      "Board does not provide any information on item families - aborting mission generation.";
  static constexpr const char* NO_DEFINITION_CONFIGS =
      "DailyMissionGenerator found 0 definition configs in the default config table. Please check if a "
      "definition table is defined and all weights don't amount to 0.";
  static constexpr const char* NO_CITIZEN_CONFIG =
      "DailyMissionManager could not load the citizen. This should not have happened.";

  // Null once that generator is gone.
  static void SetParameters(const MissionGeneratorParameters* parameters);
  static const MissionGeneratorParameters* Parameters() { return parameters_; }

  static void LogErrorNoFamilyInfo();
  static void LogErrorNoDefinitionConfigs();
  static void LogErrorNoCitizenConfig();
  // "Could not find an itemConfig with family: <family> and tier: <tier>. This should not happen"
  static void LogErrorItemNotFoundInConfigs(const std::string& family, int tier);
  static std::string ItemNotFoundMessage(const std::string& family, int tier);

  // Diagnostics hooks.
  static void LogHighestTierGenerators(const FamilyWeightsModel& model);
  static void LogRequirementFamilies(const RequirementFamiliesModel& model);
  static void LogAvailableFamilies(const FamiliesData&) {}
  static void LogTopFamiliesIgnored(const FamiliesData&) {}
  static void LogFallbackFamily(const std::string&) {}
  static void LogTierChanged(const std::string&, int, int) {}
  static void LogEnergyDivergence(const std::string&, float, float) {}
  static void LogTokenExcluded(float, int) {}
  static void LogBoxContents(const std::string&) {}

  // The generation is over: its models are gone.
  static void ClearCurrentModels() {
    familyWeights_ = nullptr;
    requirementFamilies_ = nullptr;
  }
  static const FamilyWeightsModel* CurrentFamilyWeights() { return familyWeights_; }
  static const RequirementFamiliesModel* CurrentRequirementFamilies() { return requirementFamilies_; }

 private:
  static inline const MissionGeneratorParameters* parameters_ = nullptr;
  static inline const FamilyWeightsModel* familyWeights_ = nullptr;
  static inline const RequirementFamiliesModel* requirementFamilies_ = nullptr;
};

}  // namespace hollin
