/*
 * Evaluates a keyed curve: times outside the keys take the nearest end value, and times between
 * them are blended from the two surrounding keys.
 */
#include "city/animation/animation_curve.h"

namespace hollin {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Time now lies between the first and last keys, so the scan stops at the last one at the
  // latest.
  std::size_t next = 1;
  while (keys[next].time < time) ++next;
  const Keyframe& from = keys[next - 1];
  const Keyframe& to = keys[next];
  const float span = to.time - from.time;
  if (span <= 0) return to.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, so span scales them to s. Flat tangents between 0 and 10
  // give 5 at s = 0.5.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace hollin
