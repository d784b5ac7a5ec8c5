/*
 * Maps elapsed time to progress with closed formulas. Evaluate is the way in: it settles durations
 * of 0 or less and the Unset ease, divides time by duration, and picks a formula or one of the
 * helpers. The elastic helpers get the raw time because their period is in seconds. Most
 * polynomial curves do not clamp, so time is expected within 0 to duration. The default ease is
 * one setting shared by the whole process, and it is looked up at each call with Unset.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2;
constexpr float TWO_PI = PI * 2;

// A static inside a function is built on first use, so code that runs during static initialisation
// can read or set it too.
Ease& DefaultEaseSetting() {
  static Ease ease = Ease::OutQuad;
  return ease;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. They meet at 1: at x =
// 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float x) {
  constexpr float k = 7.5625f;
  if (x < 1 / 2.75f) return k * x * x;
  if (x < 2 / 2.75f) {
    x -= 1.5f / 2.75f;
    return k * x * x + 0.75f;
  }
  if (x < 2.5f / 2.75f) {
    x -= 2.25f / 2.75f;
    return k * x * x + 0.9375f;
  }
  x -= 2.625f / 2.75f;
  return k * x * x + 0.984375f;
}

// The phase shift of an elastic swing; an amplitude below 1 is raised to 1.
float ElasticPhase(float& amplitude, float period) {
  // asin takes nothing above 1, so 1 / amplitude needs an amplitude of at least 1. The change goes
  // back through the reference because the caller multiplies by it. At exactly 1 both returns
  // agree: asin(1) is a quarter turn.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / TWO_PI * std::asin(1 / amplitude);
}

// Elastic swing in time units, so that the period is in seconds like the duration.
float InElastic(float time, float duration, float amplitude, float period) {
  // The exponential is still 2^-10 at the start, so both ends are returned exactly. The phase s
  // makes the swing itself arrive at 1 when t reaches 0.
  if (time <= 0) return 0;
  float x = time / duration;
  if (x >= 1) return 1;
  float s = ElasticPhase(amplitude, period);
  float t = time - duration;
  return -(amplitude * std::pow(2.0f, 10 * (x - 1)) * std::sin((t - s) * TWO_PI / period));
}

float OutElastic(float time, float duration, float amplitude, float period) {
  if (time <= 0) return 0;
  float x = time / duration;
  if (x >= 1) return 1;
  float s = ElasticPhase(amplitude, period);
  return amplitude * std::pow(2.0f, -10 * x) * std::sin((time - s) * TWO_PI / period) + 1;
}

float InOutElastic(float time, float duration, float amplitude, float period) {
  if (time <= 0) return 0;
  float x = time / (duration / 2);
  if (x >= 2) return 1;
  float s = ElasticPhase(amplitude, period);
  // Runs from -duration to duration and is 0 halfway, where both branches give 0.5 and so join
  // without a jump.
  float t = (x - 1) * duration;
  if (x < 1) return -0.5f * (amplitude * std::pow(2.0f, 10 * (x - 1)) * std::sin((t - s) * TWO_PI / period));
  return amplitude * std::pow(2.0f, -10 * (x - 1)) * std::sin((t - s) * TWO_PI / period) * 0.5f + 1;
}

// The swings of a flash: even ones rise from the start to the end, odd ones fall back; `shape` eases each.
float Flash(float x, float flashes, Ease shape) {
  // The count is rounded: Evaluate's default overshoot of 1.70158 makes 2 swings, so x = 1 falls
  // at the end of swing 1 and gives 1 - 1 = 0, the start value.
  int count = std::max(1, static_cast<int>(std::lround(flashes)));
  float scaled = x * static_cast<float>(count);
  // Without the cap, x = 1 would open a further swing. With 3 flashes, scaled is 3, swing stays 2,
  // local is 1 and the result is 1.
  int swing = std::min(count - 1, static_cast<int>(scaled));
  float local = scaled - static_cast<float>(swing);
  float shaped = local;
  switch (shape) {
    case Ease::InFlash:
      shaped = local * local;
      break;
    case Ease::OutFlash:
      shaped = -local * (local - 2);
      break;
    case Ease::InOutFlash:
      shaped = local < 0.5f ? 2 * local * local : -2 * local * local + 4 * local - 1;
      break;
    default:
      break;
  }
  return swing % 2 == 0 ? shaped : 1 - shaped;
}

}  // namespace

void SetDefaultEase(Ease ease) {
  // Storing Unset would make Evaluate replace Unset by itself and run linearly.
  DefaultEaseSetting() = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease DefaultEase() {
  return DefaultEaseSetting();
}

float Evaluate(Ease ease, float time, float duration, float overshoot, float period) {
  // Also keeps the division below from a zero duration.
  if (duration <= 0) return 1;
  if (ease == Ease::Unset) ease = DefaultEase();
  float x = time / duration;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
      return x;
    case Ease::InSine:
      return 1 - std::cos(x * HALF_PI);
    case Ease::OutSine:
      return std::sin(x * HALF_PI);
    case Ease::InOutSine:
      return -0.5f * (std::cos(PI * x) - 1);
    case Ease::InQuad:
      return x * x;
    case Ease::OutQuad:
      return -x * (x - 2);
    case Ease::InOutQuad:
      // The halves meet at 0.5 for x = 0.5; at x = 0.75 the second gives -1.125 + 3 - 1 = 0.875.
      // The other in-out powers are joined the same way.
      if (x < 0.5f) return 2 * x * x;
      return -2 * x * x + 4 * x - 1;
    case Ease::InCubic:
      return x * x * x;
    case Ease::OutCubic: {
      float y = x - 1;
      return y * y * y + 1;
    }
    case Ease::InOutCubic: {
      if (x < 0.5f) return 4 * x * x * x;
      float y = 2 * x - 2;
      return 0.5f * y * y * y + 1;
    }
    case Ease::InQuart:
      return x * x * x * x;
    case Ease::OutQuart: {
      float y = x - 1;
      return 1 - y * y * y * y;
    }
    case Ease::InOutQuart: {
      if (x < 0.5f) return 8 * x * x * x * x;
      float y = 2 * x - 2;
      return 1 - 0.5f * y * y * y * y;
    }
    case Ease::InQuint:
      return x * x * x * x * x;
    case Ease::OutQuint: {
      float y = x - 1;
      return y * y * y * y * y + 1;
    }
    case Ease::InOutQuint: {
      if (x < 0.5f) return 16 * x * x * x * x * x;
      float y = 2 * x - 2;
      return 0.5f * y * y * y * y * y + 1;
    }
    case Ease::InExpo:
      return x <= 0 ? 0 : std::pow(2.0f, 10 * (x - 1));
    case Ease::OutExpo:
      return x >= 1 ? 1 : 1 - std::pow(2.0f, -10 * x);
    case Ease::InOutExpo:
      if (x <= 0) return 0;
      if (x >= 1) return 1;
      if (x < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * x - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (2 * x - 1)));
    case Ease::InCirc:
      // max keeps the root from turning into NaN when x lies slightly beyond 1.
      return 1 - std::sqrt(std::max(0.0f, 1 - x * x));
    case Ease::OutCirc: {
      float y = x - 1;
      return std::sqrt(std::max(0.0f, 1 - y * y));
    }
    case Ease::InOutCirc: {
      float y = 2 * x;
      if (y < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - y * y)) - 1);
      y -= 2;
      return 0.5f * (std::sqrt(std::max(0.0f, 1 - y * y)) + 1);
    }
    case Ease::InElastic:
      // For a duration of 2 seconds and no period, a swing takes 0.6 seconds.
      return InElastic(time, duration, overshoot, period > 0 ? period : duration * 0.3f);
    case Ease::OutElastic:
      return OutElastic(time, duration, overshoot, period > 0 ? period : duration * 0.3f);
    case Ease::InOutElastic:
      return InOutElastic(time, duration, overshoot, period > 0 ? period : duration * 0.45f);
    case Ease::InBack:
      // Negative until x passes overshoot / (overshoot + 1): with the default overshoot, x = 0.5
      // gives about -0.088, so a value moves backwards first.
      return x * x * ((overshoot + 1) * x - overshoot);
    case Ease::OutBack: {
      float y = x - 1;
      return y * y * ((overshoot + 1) * y + overshoot) + 1;
    }
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      float y = 2 * x;
      if (y < 1) return 0.5f * (y * y * ((s + 1) * y - s));
      y -= 2;
      return 0.5f * (y * y * ((s + 1) * y + s) + 2);
    }
    case Ease::InBounce:
      // The out curve with time and progress both reversed.
      return 1 - OutBounce(1 - x);
    case Ease::OutBounce:
      return OutBounce(x);
    case Ease::InOutBounce:
      if (x < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * x));
      return 0.5f * OutBounce(2 * x - 1) + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      // The overshoot argument serves as the number of flashes here.
      return Flash(std::clamp(x, 0.0f, 1.0f), overshoot, ease);
  }
  // Reached by a number that names no enumerator, which then runs linearly.
  return x;
}

}  // namespace platform::tween
