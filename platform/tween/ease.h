#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) follows the time.
//
// The numbers are stored in config assets, so the order of Ease never changes: 7 is InOutQuad.
// Unset (0) stands for the default ease (OutQuad unless SetDefaultEase changed it).

#include <functional>

namespace platform::tween {

enum class Ease : int {
  Unset = 0,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// A designer curve used as an ease: normalised time (0..1) to progress.
using EaseCurve = std::function<float(float)>;

// Progress at `time` seconds of `duration` (a duration of 0 or less gives 1).
// Back eases overshoot by `overshootOrAmplitude`; elastic eases swing with that amplitude (at least 1) and
// `period` seconds per swing (0: 0.3 × duration, 0.45 × duration for InOutElastic). Flash eases go back and
// forth between the start and the end round(overshootOrAmplitude) times (at least once), ending on the end
// after an odd count and on the start after an even one; In/Out/InOut shape each swing.
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DEFAULT_OVERSHOOT,
               float period = 0);

// The ease of tweens that set none; OutQuad until changed.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

}  // namespace platform::tween
