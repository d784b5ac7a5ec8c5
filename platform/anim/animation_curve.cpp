/*
 * Evaluates a key-framed curve and converts its keys to and from JSON. Evaluate finds the two keys
 * around a time and blends their values and slopes, which needs the keys in rising time.
 * KEY_MEMBERS ties each member name to its field, so writing and both input forms share one order.
 */
#include "platform/anim/animation_curve.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/json.h"

namespace platform::anim {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  // A finite time that passes both checks lies strictly between the first and last key, so there
  // are at least two keys and the scan below stops at a valid index.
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
  // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. Keys (0, 0) and
  // (2, 4) with flat slopes give, at time 1, t = 0.5, h01 = 0.5 and the value 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 1) to (2, 5) the slope is 2; equal times get 0 instead of a division by zero. The
  // outer slopes stay 0 because Evaluate does not use them.
  const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

}  // namespace platform::anim

namespace platform::json::detail {

namespace {

// In the order of the array form.
constexpr std::pair<const char*, float anim::Keyframe::*> KEY_MEMBERS[] = {
    {"time", &anim::Keyframe::time},
    {"value", &anim::Keyframe::value},
    {"inTangent", &anim::Keyframe::inTangent},
    {"outTangent", &anim::Keyframe::outTangent},
};

// What stands for an infinite slope in a document.
constexpr double WRITTEN_INFINITY = 1e39;

// 1e39 is above the largest float, about 3.4e38, so ReadNumber turns it back into infinity.
double WriteNumber(float number) {
  return std::isinf(number) ? std::copysign(WRITTEN_INFINITY, number) : FloatToDouble(number);
}

void ReadNumber(const Value& in, float& target, const Path& path) {
  if (!in.is_number()) FailExpected(path, "number", in);
  const double number = in.get<double>();
  // The range is checked before the cast, since converting a double outside the float range is
  // undefined.
  target = std::abs(number) > std::numeric_limits<float>::max()
               ? std::copysign(std::numeric_limits<float>::infinity(), number)
               : static_cast<float>(number);
}

}  // namespace

void Adapter<anim::Keyframe>::Write(const anim::Keyframe& key, Value& out) {
  out = Value::array();
  for (const auto& [name, member] : KEY_MEMBERS) out.push_back(WriteNumber(key.*member));
}

void Adapter<anim::Keyframe>::Read(const Value& in, anim::Keyframe& key, const Path& path) {
  // Cleared first, so a member the object form leaves out does not keep the key's earlier value.
  key = {};
  // An array of another length fits neither form and ends in the failure below.
  if (in.is_array() && in.size() == std::size(KEY_MEMBERS)) {
    for (std::size_t i = 0; i < std::size(KEY_MEMBERS); ++i)
      ReadNumber(in[i], key.*KEY_MEMBERS[i].second, path.Element(i));
    return;
  }
  if (in.is_object()) {
    for (const auto& [name, member] : KEY_MEMBERS) {
      if (auto found = in.find(name); found != in.end()) ReadNumber(*found, key.*member, path.Member(name));
    }
    return;
  }
  FailExpected(path, "key [time, value, inTangent, outTangent] or {\"time\", \"value\", ...}", in);
}

}  // namespace platform::json::detail
