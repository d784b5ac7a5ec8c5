/*
 * Maps a stored value to a position between 0 and 1 along one axis and back. Set is the common
 * path for code and pointer input: it clamps, moves the fill and handle anchors, then notifies. A
 * press or drag is converted to the track's local space, normalised, and passed through
 * set_normalizedValue into Set.
 */
#include "platform/canvas/slider.h"
#include "platform/canvas/clone_references.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rect_transform_utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"

namespace platform::ui {

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::Clamped(float value) const {
  // The limits are sorted, so a range that runs downwards works: with minValue 10 and maxValue 0,
  // a value of 12 becomes 10.
  float result = Mathf::Clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(result) : result;
}

float Slider::value() const {
  // Clamped again on reading, because the limits are plain fields that can change after the value
  // was stored: a stored 0.8 reads as 0.5 once maxValue is 0.5.
  return Clamped(value_);
}

float Slider::normalizedValue() const {
  // An empty range has no position to compute, so it counts as the start.
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::set_normalizedValue(float value) {
  set_value(Mathf::Lerp(minValue, maxValue, value));
}

void Slider::Set(float value, bool send) {
  float before = this->value();
  value_ = Clamped(value);
  // The visuals move before the event is raised, so listeners see the fill and handle at the new
  // value.
  UpdateVisuals();
  if (send && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  // With a range of 0 to 10 and a value of 3, n is 0.3: the fill spans 0 to 0.3 and the handle
  // sits at 0.3. Reversed, the fill spans 0.7 to 1 and the handle sits at 0.7.
  float n = normalizedValue();
  int a = axis();
  // Replaces only the component along the slider, so the anchors across it keep their values.
  auto along = [a](Vector2 v, float value) {
    (a == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    Vector2 min = fill->anchorMin(), max = fill->anchorMax();
    if (reversed()) {
      fill->set_anchorMin(along(min, 1 - n));
      fill->set_anchorMax(along(max, 1));
    } else {
      fill->set_anchorMin(along(min, 0));
      fill->set_anchorMax(along(max, n));
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed() ? 1 - n : n;
    handle->set_anchorMin(along(handle->anchorMin(), at));
    handle->set_anchorMax(along(handle->anchorMax(), at));
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The handle's (else the fill's) parent is the track the value runs along.
  RectTransform* track = nullptr;
  if (RectTransform* handle = handleRect.get()) track = dynamic_cast<RectTransform*>(handle->parent());
  if (!track) {
    if (RectTransform* fill = fillRect.get()) track = dynamic_cast<RectTransform*>(fill->parent());
  }
  if (!track) track = &RectOf(*this);
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                EventCameraOf(gameObject()), local)) {
    return;
  }
  Rect r = track->rect();
  float size = axis() == 0 ? r.width : r.height;
  // Guards the division below; a track without length leaves the value alone.
  if (size <= 0) return;
  // The local point is measured from the rectangle's lower edge on the axis: with r.x at -100, a
  // width of 200 and local.x at -40, n is 60 / 200 = 0.3, or 0.7 when reversed.
  float n = Mathf::Clamp01(((axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
  set_normalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The slider follows the first movement after the press, without waiting for the drag threshold.
  eventData.useDragThreshold = false;
}

void Slider::RemapCopiedReferences(const Component& original) {
  Selectable::RemapCopiedReferences(original);
  fillRect = detail::CloneReference(fillRect, original, *this);
  handleRect = detail::CloneReference(handleRect, original, *this);
}

void Slider::OnEnable() {
  // The base goes first because it remaps a copy's references; otherwise UpdateVisuals would move
  // the original's fill and handle.
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::CopyStateFrom(const Component& original) {
  Selectable::CopyStateFrom(original);
  const auto* source = dynamic_cast<const Slider*>(&original);
  if (!source) return;
  fillRect = source->fillRect;
  handleRect = source->handleRect;
  direction = source->direction;
  minValue = source->minValue;
  maxValue = source->maxValue;
  wholeNumbers = source->wholeNumbers;
  value_ = source->value_;
}

}  // namespace platform::ui
