#pragma once
// Objective kinds of other folders that the mission screens treat apart, known by their registered
// type name until those folders register them (the town's city-point objective).

#include <string_view>

namespace hollin {

class IMissionObjective;

struct MissionObjectiveKinds {
  static constexpr std::string_view CITY_POINTS = "CityPointMissionObjective";

  // False for null and for an objective of no registered type.
  static bool IsCityPoints(const IMissionObjective* objective);
};

}  // namespace hollin
