/*
 * Animates a scroll view to a child with one tween sequence, kept in a member so that a new
 * scroll, a direct position change or a finger can stop it. ScrollTo computes the end position per
 * axis, joins the tweens and subscribes to the global finger event. Completion, a finger and
 * destruction all end in Reached, which undoes the subscription and kills the sequence.
 */
#include "ui/scroll/scroll_rect_helper.h"

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/engine/game_object.h"
#include "platform/touch/touch_library.h"
#include "ui/scroll/scroll_rect_extensions.h"

namespace hollin {

namespace {

using FingerHandler = platform::Event<platform::touch::Finger&>::Handler;

}  // namespace

platform::ui::ScrollRect* ScrollRectHelper::scrollRect() const {
  return GetComponent<platform::ui::ScrollRect>();
}

platform::ui::RectTransform* ScrollRectHelper::Content() const {
  platform::ui::ScrollRect* scroll = scrollRect();
  return scroll ? scroll->content.get() : nullptr;
}

void ScrollRectHelper::KillSequence() {
  if (sequence_.IsActive()) sequence_.Kill();
}

void ScrollRectHelper::ScrollTo(const platform::ui::RectTransform& child, float speedInSecond) {
  // Comes before the lookup, so a running scroll ends even if there is no scroll view now.
  KillSequence();
  platform::ui::ScrollRect* scroll = scrollRect();
  if (!scroll) return;
  sequence_ = platform::tween::NewSequence();
  for (const int axis : {0, 1}) {
    // An axis the scroll view does not allow gets no tween and keeps its position.
    if (!(axis == 0 ? scroll->horizontal : scroll->vertical)) continue;
    // Computed once per call: a child that moves during the scroll is not followed.
    const float end = ScrollRectExtensions::ScrollToCenterNormalizedPosition(*scroll, child, axis);
    auto getter = [scroll, axis] {
      return axis == 0 ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
    };
    auto setter = [scroll, axis](float value) {
      axis == 0 ? scroll->set_horizontalNormalizedPosition(value)
                : scroll->set_verticalNormalizedPosition(value);
    };
    // Join runs both axes side by side, so a diagonal scroll takes speedInSecond in total; the
    // value is passed as a duration, so a larger one scrolls more slowly.
    sequence_.Join(platform::tween::To<float>(getter, setter, end, speedInSecond).SetTarget(scroll));
  }
  sequence_.SetTarget(this).OnComplete([this] { Reached(); });
  // One subscription however often it is called.
  platform::touch::TouchLibrary::OnFingerDown -= FingerHandler::From(this, &ScrollRectHelper::OnFingerDown);
  platform::touch::TouchLibrary::OnFingerDown += FingerHandler::From(this, &ScrollRectHelper::OnFingerDown);
}

void ScrollRectHelper::OnFingerDown(platform::touch::Finger& /*finger*/) {
  Reached();
}

void ScrollRectHelper::Reached() {
  // The event is static and its handler holds this object, so the handler has to be removed before
  // the object goes; OnDestroy comes through here for that.
  platform::touch::TouchLibrary::OnFingerDown -= FingerHandler::From(this, &ScrollRectHelper::OnFingerDown);
  KillSequence();
}

void ScrollRectHelper::SetScrollPosition(platform::Vector2 position) {
  // Otherwise the running tween would overwrite the new position. The finger subscription stays
  // until Reached runs.
  KillSequence();
  if (platform::ui::ScrollRect* scroll = scrollRect()) scroll->set_normalizedPosition(position);
}

platform::Vector2 ScrollRectHelper::GetScrollPosition() const {
  const platform::ui::ScrollRect* scroll = scrollRect();
  return scroll ? scroll->normalizedPosition() : platform::Vector2::zero();
}

void ScrollRectHelper::Reset() {
  KillSequence();
  if (platform::ui::ScrollRect* scroll = scrollRect()) scroll->set_verticalNormalizedPosition(1);
}

}  // namespace hollin
