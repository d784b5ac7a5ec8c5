/*
 * Maps the distance a new item flies to a flight time between two configured limits.
 */
#include "merge_board/configs/merge_item_animation_configuration.h"

#include <algorithm>

namespace hollin {

// With times 0.2 to 0.6 and scale 0.0005, distance 1000 gives t = 0.5 and 0.4 seconds; from 2000
// on it stays 0.6.
float MergeItemAnimationConfiguration::SpawnMoveDuration(float distance) const {
  const float t = std::clamp(distance * spawnMoveDurationRangeScale, 0.0f, 1.0f);
  return spawnMoveDuration.x + (spawnMoveDuration.y - spawnMoveDuration.x) * t;
}

}  // namespace hollin
