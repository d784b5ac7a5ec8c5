#pragma once
// Tweens of UI elements, bound to the component they change (Kill(&component) stops them; they die with
// it).

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/tween/tween.h"

namespace platform::tween {

Tween DOAnchorPos(ui::RectTransform& rect, Vector2 end, float duration, bool snapping = false);
Tween DOAnchorPosX(ui::RectTransform& rect, float end, float duration, bool snapping = false);
Tween DOAnchorPosY(ui::RectTransform& rect, float end, float duration, bool snapping = false);
// See Punch for vibrato and elasticity.
Tween DOPunchAnchorPos(ui::RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                       float elasticity = 1, bool snapping = false);

Tween DOFade(ui::CanvasGroup& group, float end, float duration);
// The alpha of the graphic's colour.
Tween DOFade(ui::Graphic& graphic, float end, float duration);
Tween DOColor(ui::Graphic& graphic, Color end, float duration);

// Normalised scroll positions (0 at the left or bottom end, 1 at the right or top end).
Tween DONormalizedPos(ui::ScrollRect& scroll, Vector2 end, float duration, bool snapping = false);
Tween DOHorizontalNormalizedPos(ui::ScrollRect& scroll, float end, float duration, bool snapping = false);
Tween DOVerticalNormalizedPos(ui::ScrollRect& scroll, float end, float duration, bool snapping = false);

}  // namespace platform::tween
