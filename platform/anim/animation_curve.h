#pragma once
// A key-framed curve: cubic Hermite segments between keys, each key with its value and the slopes
// into and out of it. Outside the keys it holds the first or last value; no key evaluates to 0. An
// infinite slope on either side of a segment is a step: the segment holds its first key's value.
//
// JSON: {"keys": [key, ...]} in rising time, each key either the array [time, value, inTangent,
// outTangent] or the object {"time", "value", "inTangent", "outTangent"} (an absent member is 0).
// Written as arrays. JSON has no infinity: a number beyond the float range reads as an infinite one,
// and an infinite one is written as 1e39 (with its sign).

#include <vector>

#include "platform/engine/json_record.h"

namespace platform::anim {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

  float Evaluate(float time) const;
  int length() const { return static_cast<int>(keys.size()); }

  // A straight line through (t0, v0) and (t1, v1); held flat outside them.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value) { return Linear(t0, value, t1, value); }

  std::vector<Keyframe> keys;

  PLATFORM_RECORD(AnimationCurve, keys)
};

}  // namespace platform::anim

namespace platform::json::detail {

template <class T>
struct Adapter;
struct Path;

template <>
struct Adapter<anim::Keyframe> {
  static void Write(const anim::Keyframe& key, Value& out);
  static void Read(const Value& in, anim::Keyframe& key, const Path& path);
};

}  // namespace platform::json::detail
