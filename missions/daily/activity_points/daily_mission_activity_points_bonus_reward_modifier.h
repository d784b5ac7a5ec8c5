#pragma once
// The gameplay modifier a points activity carries: while it is applied every daily mission pays
// activity points instead of its fixed bonus, and wears the activity's card decoration, title,
// description and speaker. The gameplay modifiers service applies it to the daily mission generator
// config and takes it off again (ResetOverrides); both times the daily missions are rebuilt from their
// saved records.

#include <string>

#include "liveops/gameplay_modifiers/a_gameplay_config_modifier.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "platform/engine/json_record.h"

namespace hollin {

// Points thresholds of an activity's milestones, declared with the modifier for the activity configs.
struct PointsThresholds {
  int threshold = 0;
  int points = 0;
  PLATFORM_RECORD(PointsThresholds, threshold, points)
};

class DailyMissionActivityPointsBonusRewardModifier final
    : public AGameplayConfigModifier<DailyMissionGeneratorConfig> {
 public:
  static constexpr const char* CITIZEN_REGISTRY_CONFIG_NAME = "CitizenRegistryConfig";

  int pointsRounding = 5;
  std::string missionTitleLoca;
  std::string missionDescriptionLoca;
  std::string citizenConfigId;
  std::string characterSpeechLoca;
  std::string characterSpeechCompletableLoca;

  PLATFORM_RECORD(DailyMissionActivityPointsBonusRewardModifier, pointsRounding, missionTitleLoca,
                  missionDescriptionLoca, citizenConfigId, characterSpeechLoca,
                  characterSpeechCompletableLoca)

  int Priority() const override { return 1; }
  // A later modifier replaces this one.
  const AGameplayConfigModifier* Combine(const AGameplayConfigModifier* other) const override {
    return other;
  }
  // Gives every definition one shared points provider, then the decoration, the title and description
  // override and the speech bubble; nothing without the config service.
  void ModifyConfig(DailyMissionGeneratorConfig& config) const override;
  // Rebuilds the daily missions and shows an open mission info screen the rebuilt mission, or closes
  // it when the mission is gone; nothing without the mission service.
  void NotifySystemsAboutConfigChanges() const override;
  using AGameplayConfigModifier::ModifyConfig;
};

}  // namespace hollin
