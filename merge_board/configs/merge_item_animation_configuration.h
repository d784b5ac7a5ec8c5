#pragma once
// The timing of a new item's flight into its slot.

#include "platform/engine/json_record.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class MergeItemAnimationConfiguration : public platform::ScriptableObject {
 public:
  platform::tween::Ease spawnMoveEasing = platform::tween::Ease::Unset;
  // Shortest (x) and longest (y) flight, in seconds.
  platform::Vector2 spawnMoveDuration;
  // Turns the flight distance into the position between the shortest and the longest time.
  float spawnMoveDurationRangeScale = 0.0005f;

  // x + (y - x) * t with t = distance * spawnMoveDurationRangeScale, clamped to [0, 1].
  float SpawnMoveDuration(float distance) const;

  PLATFORM_RECORD(MergeItemAnimationConfiguration, spawnMoveEasing, spawnMoveDuration,
                  spawnMoveDurationRangeScale)
};

}  // namespace hollin
