#pragma once
// The moment of a sequence a reward belongs to, so that a caller can grant one kind at a time.

#include <cstdint>

namespace hollin {

enum class RewardContext : int32_t {
  // As a limit: every context.
  None = 0,
  MergeItem = 1,
  Currency = 2,
  CityProgression = 3,
  DailyMission = 4,
};

}  // namespace hollin
