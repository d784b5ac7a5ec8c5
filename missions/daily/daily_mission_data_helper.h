#pragma once
// Turns a saved daily mission record into its mission config: the required items become one item
// objective, each reward box an item reward whose item config is made here, then the token reward by
// the energy rule and the definition's bonus. Rewards are listed box, token, bonus.

#include <memory>
#include <optional>
#include <string>

#include "missions/daily/generated_mission_config.h"
#include "platform/engine/asset_refs.h"

namespace hollin {

class IMissionDefinitionConfig;
class IMissionGeneratorConfig;
struct GeneratedMissionData;
struct GeneratedMissionItemData;

class DailyMissionDataHelper {
 public:
  static constexpr const char* REWARD_BOX_OVERRIDE_PREFIX = "DailyMissionRewardBox";
  static constexpr const char* REWARD_BOX_LOCA_KEY = "mission_box_4";

  // Null (logged) when the record's definition is gone.
  static std::shared_ptr<GeneratedMissionConfig> ConvertToConfig(const IMissionGeneratorConfig& config,
                                                                 const GeneratedMissionData& record);
  static std::shared_ptr<MergeItemConfig> ConvertItemDataToConfig(const GeneratedMissionItemData& item,
                                                                  bool isRewardBox);
  // The default table first, then the override tables in order; null when none holds the id.
  static const IMissionDefinitionConfig* GetMissionDefinitionConfig(const IMissionGeneratorConfig& config,
                                                                    const std::string& definitionId);
  // "DailyMissionRewardBox%" + the family's second "%" part, or "default" without one.
  static std::string GetRewardBoxSpriteOverrideId(const std::string& family);
  // The sprite of the registered item config of the template; none when it is not registered.
  static std::optional<platform::SpriteReference> GetRegistryItemSprite(const std::string& templateId);
  // Whether a mission of that energy also rewards the definition's tokens.
  static bool GrantsTokenReward(const IMissionGeneratorConfig& config,
                                const IMissionDefinitionConfig& definition, float objectivesEnergyCost);
};

}  // namespace hollin
