#include "platform/anim/animation_curve.h"

#include <cmath>

#include "platform/engine/json.h"

namespace platform::anim {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  std::size_t i = 1;
  while (i < keys.size() && keys[i].time < time) ++i;
  const Keyframe& a = keys[i - 1];
  const Keyframe& b = keys[i];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite tangent is a step, as in the designers' tools.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

}  // namespace platform::anim

namespace platform::json::detail {

void Adapter<anim::Keyframe>::Write(const anim::Keyframe& key, Value& out) {
  Adapter<Vector4>::Write({key.time, key.value, key.inTangent, key.outTangent}, out);
}

void Adapter<anim::Keyframe>::Read(const Value& in, anim::Keyframe& key, const Path& path) {
  Vector4 read;
  Adapter<Vector4>::Read(in, read, path);
  key = {read.x, read.y, read.z, read.w};
}

}  // namespace platform::json::detail
