/*
 * Turns the component's public fields into one tween and steers it through the handle kept in
 * tween_. Start, DOPlay and DORestart go through Ensure, which calls Make only when that handle
 * has no live tween; the other controls act on the handle as it is. The fields that shape a tween
 * are read only while one is being made, so a later change shows in the next tween, not in the
 * running one.
 */
#include "platform/tween/tween_animation.h"

#include <stdexcept>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/transform_shortcuts.h"

namespace platform::tween {
namespace {

ui::RectTransform& RectOrThrow(const Component& component) {
  auto* rect = dynamic_cast<ui::RectTransform*>(&component.transform());
  if (!rect)
    throw std::logic_error("A tween animation of anchored positions needs a UI object: " + component.name());
  return *rect;
}

ui::Graphic& GraphicOrThrow(const Component& component) {
  auto* graphic = component.GetComponent<ui::Graphic>();
  if (!graphic) throw std::logic_error("A tween animation of colours needs a graphic: " + component.name());
  return *graphic;
}

}  // namespace

void TweenAnimation::Start() {
  Ensure(autoPlay);
}

void TweenAnimation::OnDestroy() {
  tween_.Kill();
}

Tween TweenAnimation::Make() {
  Transform& t = transform();
  const Vector2 flat(endValue.x, endValue.y);
  switch (type) {
    case TweenAnimationType::Move:
      return DOMove(t, endValue, duration);
    case TweenAnimationType::LocalMove:
      return DOLocalMove(t, endValue, duration);
    case TweenAnimationType::Rotate:
      return DORotate(t, endValue, duration);
    case TweenAnimationType::LocalRotate:
      return DOLocalRotate(t, endValue, duration);
    case TweenAnimationType::Scale:
      return DOScale(t, endValue, duration);
    case TweenAnimationType::AnchorPos:
      return DOAnchorPos(RectOrThrow(*this), flat, duration);
    case TweenAnimationType::Fade:
      // A canvas group takes precedence; the graphic is looked for only when there is none, and a
      // missing graphic then throws.
      if (auto* group = GetComponent<ui::CanvasGroup>()) return DOFade(*group, endFloat, duration);
      return DOFade(GraphicOrThrow(*this), endFloat, duration);
    case TweenAnimationType::Color:
      return DOColor(GraphicOrThrow(*this), endColor, duration);
    case TweenAnimationType::PunchPosition:
      return DOPunchPosition(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationType::PunchRotation:
      return DOPunchRotation(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationType::PunchScale:
      return DOPunchScale(t, endValue, duration, vibrato, elasticity);
    case TweenAnimationType::PunchAnchorPos:
      return DOPunchAnchorPos(RectOrThrow(*this), flat, duration, vibrato, elasticity);
  }
  throw std::logic_error("Unknown tween animation type");
}

Tween& TweenAnimation::Ensure(bool play) {
  if (tween_.IsActive()) return tween_;
  // Make can throw; the assignment is then not reached and tween_ keeps its old handle.
  tween_ = Make();
  if (curve) {
    tween_.SetEase(curve);
  } else {
    tween_.SetEase(ease);
  }
  tween_.SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetId(id);
  // A tween is made playing but does not advance until its phase is updated, so pausing it here
  // holds it before it has read its start value.
  if (!play) tween_.Pause();
  return tween_;
}

void TweenAnimation::DORestart() {
  // Asked before Ensure, after which the tween would be live in either case. A fresh tween already
  // stands at its start and plays, so only an older one needs Restart.
  const bool fresh = !tween_.IsActive();
  Tween& tween = Ensure(true);
  if (!fresh) tween.Restart();
}

void TweenAnimation::DOPlay() {
  Ensure(true).Play();
}

void TweenAnimation::DOPause() {
  tween_.Pause();
}

void TweenAnimation::DORewind() {
  tween_.Rewind();
}

void TweenAnimation::DOComplete() {
  tween_.Complete();
}

void TweenAnimation::DOKill() {
  tween_.Kill();
}

}  // namespace platform::tween
