#pragma once
// A tween set up on a template (a prefab or scene builder fills the fields) and played from code.
//
// The tween is made at Start, or at the first DO call before that, and plays at once when autoPlay. It
// changes this object: its transform, its rectangle (AnchorPos kinds), its canvas group or else its graphic
// (Fade), its graphic (Color). Its target is that component and its id is `id`. A killed tween (after an
// auto-kill, DOKill or Kill(target)) is made again by DORestart and DOPlay.

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform::tween {

enum class TweenAnimationType {
  Move,            // endValue, world
  LocalMove,       // endValue
  Rotate,          // endValue, Euler degrees, world
  LocalRotate,     // endValue, Euler degrees
  Scale,           // endValue
  AnchorPos,       // endValue x and y
  Fade,            // endFloat
  Color,           // endColor
  PunchPosition,   // endValue, vibrato, elasticity
  PunchRotation,   // endValue, vibrato, elasticity
  PunchScale,      // endValue, vibrato, elasticity
  PunchAnchorPos,  // endValue x and y, vibrato, elasticity
};

class TweenAnimation : public SceneComponent {
 public:
  TweenAnimationType type = TweenAnimationType::Move;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  EaseCurve curve;  // used instead of `ease` when set
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Vector3 endValue;
  float endFloat = 0;
  platform::Color endColor = platform::Color::white();
  int vibrato = 10;
  float elasticity = 1;
  bool autoPlay = true;
  bool autoKill = true;
  std::string id;

  // From the start values again, playing.
  void DORestart();
  void DOPlay();
  void DOPause();
  void DORewind();
  void DOComplete();
  void DOKill();

  const Tween& tween() const { return tween_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The live tween, made when there is none; `play` says how a new one begins.
  Tween& Ensure(bool play);
  Tween Make();

  Tween tween_;
};

}  // namespace platform::tween
