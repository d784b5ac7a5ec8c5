#pragma once
// Reward and item-property kinds the mission screens treat apart, known by their registered type
// names: the town's vehicle and city-point rewards, the daily activity points and the daily reward
// box are registered by their own folders, and are recognised as soon as they are.

#include <string>
#include <string_view>

namespace hollin {

class IItemConfig;
class IReward;

struct RewardKinds {
  static constexpr std::string_view VEHICLE = "VehicleReward";
  static constexpr std::string_view CITY_POINTS = "CityPointsReward";
  static constexpr std::string_view ACTIVITY_POINTS = "DailyMissionActivityPointsReward";
  static constexpr std::string_view DAILY_REWARD_BOX = "DailyMissionRewardBoxCustomProperty";

  // The reward's registered class name ("ItemReward"); empty for an unregistered class.
  static std::string TypeName(const IReward& reward);
  static bool Is(const IReward& reward, std::string_view typeName) { return TypeName(reward) == typeName; }
  // The config of an ItemReward; null for any other reward.
  static const IItemConfig* ItemConfigOf(const IReward& reward);
  // A chest the player opens (RewardCustomProperty).
  static bool IsRewardBox(const IItemConfig* config);
  // A reward box the daily missions generated (DailyMissionRewardBoxCustomProperty).
  static bool IsDailyRewardBox(const IItemConfig* config);
};

}  // namespace hollin
