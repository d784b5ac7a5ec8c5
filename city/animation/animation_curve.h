#pragma once
// A designer curve: keys of (time, value) with the slopes on either side, eased between neighbours by
// cubic Hermite segments. Before the first key it holds the first value, after the last the last; no
// keys give 0.

#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  PLATFORM_RECORD(Keyframe, time, value, inTangent, outTangent)
};

struct AnimationCurve {
  // Sorted by time.
  std::vector<Keyframe> keys;

  float Evaluate(float time) const;

  PLATFORM_RECORD(AnimationCurve, keys)
};

}  // namespace hollin
