/*
 * Builds tweens over one property of a UI component from a getter and a setter lambda, and gives
 * each tween that component as its target through Bound. The functions do not read the property
 * themselves; they pass the getter on to To or Punch. The lambdas hold a bare pointer to the
 * component, so none of them may run once it is gone, and the target set in Bound is what ties the
 * tween to the component.
 */
#include "platform/tween/canvas_shortcuts.h"

namespace platform::tween {
namespace {

// With snapping off the options are not touched, so callers whose values must not be rounded, such
// as alphas and colours, leave the argument out.
Tween Bound(Tween tween, const Object& target, bool snapping = false) {
  tween.SetTarget(&target);
  if (snapping) tween.SetOptions(true);
  return tween;
}

Tween AnchorAxis(ui::RectTransform& rect, bool vertical, float end, float duration, bool snapping) {
  ui::RectTransform* r = &rect;
  auto read = [r, vertical] { return vertical ? r->anchoredPosition().y : r->anchoredPosition().x; };
  auto write = [r, vertical](float value) {
    // The position is read again at each write, so the other axis keeps whatever it holds at that
    // moment. An X tween and a Y tween can therefore run on one rect together.
    Vector2 position = r->anchoredPosition();
    (vertical ? position.y : position.x) = value;
    r->set_anchoredPosition(position);
  };
  return Bound(To<float>(read, write, end, duration), rect, snapping);
}

}  // namespace

Tween DOAnchorPos(ui::RectTransform& rect, Vector2 end, float duration, bool snapping) {
  ui::RectTransform* r = &rect;
  return Bound(To<Vector2>([r] { return r->anchoredPosition(); },
                           [r](Vector2 v) { r->set_anchoredPosition(v); }, end, duration),
               rect, snapping);
}

Tween DOAnchorPosX(ui::RectTransform& rect, float end, float duration, bool snapping) {
  return AnchorAxis(rect, false, end, duration, snapping);
}

Tween DOAnchorPosY(ui::RectTransform& rect, float end, float duration, bool snapping) {
  return AnchorAxis(rect, true, end, duration, snapping);
}

Tween DOPunchAnchorPos(ui::RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity,
                       bool snapping) {
  ui::RectTransform* r = &rect;
  // Punch works on Vector3, so the 2D position is widened for it and z is dropped again on the way
  // back.
  return Bound(Punch([r] { return Vector3(r->anchoredPosition()); },
                     [r](Vector3 v) { r->set_anchoredPosition(Vector2(v.x, v.y)); }, Vector3(punch), duration,
                     vibrato, elasticity),
               rect, snapping);
}

Tween DOFade(ui::CanvasGroup& group, float end, float duration) {
  ui::CanvasGroup* g = &group;
  return Bound(To<float>([g] { return g->alpha; }, [g](float alpha) { g->alpha = alpha; }, end, duration),
               group);
}

Tween DOFade(ui::Graphic& graphic, float end, float duration) {
  ui::Graphic* g = &graphic;
  // Replaces the alpha in the colour as it is now, so other code may change red, green and blue
  // during the fade. DOColor writes all four channels, so running it on the same graphic
  // overwrites this alpha.
  auto write = [g](float alpha) {
    Color color = g->color();
    color.a = alpha;
    g->set_color(color);
  };
  return Bound(To<float>([g] { return g->color().a; }, write, end, duration), graphic);
}

Tween DOColor(ui::Graphic& graphic, Color end, float duration) {
  ui::Graphic* g = &graphic;
  return Bound(To<Color>([g] { return g->color(); }, [g](Color c) { g->set_color(c); }, end, duration),
               graphic);
}

Tween DONormalizedPos(ui::ScrollRect& scroll, Vector2 end, float duration, bool snapping) {
  ui::ScrollRect* s = &scroll;
  return Bound(To<Vector2>([s] { return s->normalizedPosition(); },
                           [s](Vector2 v) { s->set_normalizedPosition(v); }, end, duration),
               scroll, snapping);
}

Tween DOHorizontalNormalizedPos(ui::ScrollRect& scroll, float end, float duration, bool snapping) {
  ui::ScrollRect* s = &scroll;
  return Bound(To<float>([s] { return s->horizontalNormalizedPosition(); },
                         [s](float v) { s->set_horizontalNormalizedPosition(v); }, end, duration),
               scroll, snapping);
}

Tween DOVerticalNormalizedPos(ui::ScrollRect& scroll, float end, float duration, bool snapping) {
  ui::ScrollRect* s = &scroll;
  return Bound(To<float>([s] { return s->verticalNormalizedPosition(); },
                         [s](float v) { s->set_verticalNormalizedPosition(v); }, end, duration),
               scroll, snapping);
}

}  // namespace platform::tween
