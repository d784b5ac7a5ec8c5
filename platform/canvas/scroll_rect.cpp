/*
 * Scrolls a content rectangle inside a view by dragging, and lets it coast or spring back
 * afterwards. View and content are compared in the view's local space, and CalculateOffset gives
 * the shift that would close any gap between them. Drag events place the content relative to where
 * the drag began. LateUpdate then settles content that is not being dragged, derives a velocity
 * while it is, and reports changes to listeners. The positions and bounds it saves at the end of a
 * frame are what the next frame measures against.
 */
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/clone_references.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rect_transform_utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/time.h"

namespace platform::ui {
namespace {

float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
// Takes temporaries as well, such as the result of size(), which the writable overload cannot
// bind.
float At(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // With a view of 100, a pull of 100 gives about 35.5 and a pull of 1000 about 84.6. The result
  // approaches the view's size without reaching it and keeps the sign of the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         Mathf::Sign(overStretching);
}

// Compares exactly, so even a tiny movement counts as a change.
bool Same(Vector2 a, Vector2 b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
  // Without a viewport the component's own rectangle is the view.
  if (RectTransform* view = viewport.get()) return *view;
  return RectOf(*this);
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
  Rect r = viewRect().rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
  RectTransform* rect = content.get();
  if (!rect) return {};
  std::array<Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  const RectTransform& view = viewRect();
  Vector2 min(Mathf::Infinity, Mathf::Infinity), max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  // All four corners are needed: if the content is rotated against the view, any of them may be
  // the outermost, and the result is the upright box around them.
  for (const auto& corner : corners) {
    Vector3 local = view.InverseTransformPoint(corner);
    min = Vector2::Min(min, Vector2(local.x, local.y));
    max = Vector2::Max(max, Vector2(local.x, local.y));
  }
  // Content smaller than the view counts as the view's size, placed by the content's pivot.
  Bounds2 bounds{min, max};
  Bounds2 view2 = ViewBounds();
  Vector2 excess = view2.size() - bounds.size();
  for (int axis = 0; axis < 2; ++axis) {
    // For a view 100 high and content 60 high the excess is 40. With a pivot of 1 it is all added
    // below, so the top edge stays in place; with 0.5 each side gets 20.
    if (At(excess, axis) <= 0) continue;
    float pivot = At(rect->pivot(), axis);
    At(bounds.min, axis) -= At(excess, axis) * pivot;
    At(bounds.max, axis) += At(excess, axis) * (1 - pivot);
  }
  return bounds;
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content.get()) return 0;
  Bounds2 view = ViewBounds();
  Bounds2 bounds = ContentBounds();
  float contentSize = At(bounds.size(), axis);
  float viewSize = At(view.size(), axis);
  // Content that fits has nothing to scroll, and dividing by the size difference would divide by
  // zero or nearly so. The answer is then just one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
    return At(view.min, axis) > At(bounds.min, axis) ? 1.0f : 0.0f;
  }
  // 0 means the lower edges meet and 1 the upper ones. With the view from 0 to 100 and content 300
  // long starting at -50, the result is 50 / 200 = 0.25.
  return (At(view.min, axis) - At(bounds.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* rect = content.get();
  if (!rect) return;
  Bounds2 view = ViewBounds();
  Bounds2 bounds = ContentBounds();
  float hidden = At(bounds.size(), axis) - At(view.size(), axis);
  // The reverse of NormalizedPosition. In the same example a value of 1 asks for a lower edge at
  // -200, so the content moves by -150. The value is not limited to 0 to 1.
  float targetMin = At(view.min, axis) - value * hidden;
  Vector3 local = rect->localPosition();
  float current = axis == 0 ? local.x : local.y;
  float wanted = current + targetMin - At(bounds.min, axis);
  if (std::fabs(current - wanted) > 0.01f) {
    (axis == 0 ? local.x : local.y) = wanted;
    rect->set_localPosition(local);
    // Stops the axis, or leftover speed would carry the content away from the position just set.
    At(velocity, axis) = 0;
  }
}

Vector2 ScrollRect::normalizedPosition() const {
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
  // Each call measures the bounds afresh, so the second axis starts from the content as the first
  // one left it.
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Returns the shift that would bring the content back over the view once it had moved by delta;
// zero means no correction. With the view from 0 to 100 and content from 0 to 300, a delta of 30
// opens a gap at the left, and the offset is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content.get()) return offset;
  Bounds2 view = ViewBounds();
  Bounds2 bounds = ContentBounds();
  if (horizontal) {
    float min = bounds.min.x + delta.x, max = bounds.max.x + delta.x;
    float maxOffset = view.max.x - max, minOffset = view.min.x - min;
    // ContentBounds is at least as large as the view, so gaps at both ends do not occur together,
    // and one correction per axis is enough. The small tolerance ignores rounding.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    float min = bounds.min.y + delta.y, max = bounds.max.y + delta.y;
    float maxOffset = view.max.y - max, minOffset = view.min.y - min;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* rect = content.get();
  if (!rect) return;
  Vector2 current = rect->anchoredPosition();
  // An axis that does not scroll keeps its current value, whatever the caller worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!Same(position, current)) rect->set_anchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
  // Measured in the view and not in the content, which moves during the drag and would change the
  // reading.
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  EventCameraOf(gameObject()), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Content still coasting stops here, before a drag has begun.
  velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content.get()) return;
  if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
  contentStartPosition_ = content->anchoredPosition();
  // Set last, once the cursor and content positions that OnDrag relies on are both recorded.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content.get()) return;
  Vector2 local;
  if (!LocalCursor(eventData, local)) return;
  // Worked out from the start of the drag instead of the previous event, so rounding and rubber
  // resistance do not build up from one event to the next.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // Puts the content right at the edge. Elastic movement then gives part of the pull back: 100
  // past the edge of a view 100 wide, the offset is -100, and subtracting about -35.5 leaves the
  // content 35.5 beyond it.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vector2 viewSize = ViewBounds().size();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // The velocity is kept, so that LateUpdate can let the content coast on.
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* rect = content.get();
  if (!rect) return;
  // Unscaled time keeps scrolling alive while the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime;
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0 && (!Same(offset, Vector2::zero()) || !Same(velocity, Vector2::zero()))) {
    Vector2 position = rect->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Out of bounds, the spring replaces inertia on that axis. SmoothDamp updates speed through
      // its reference, so it is written back for the next frame, and speeds below 1 are dropped to
      // let the movement end.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity, axis);
        At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                               speed, elasticity, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity, axis) = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second. Raising it to dt makes this
        // independent of the frame rate: at 0.25, two steps of half a second each keep half, which
        // again makes 0.25.
        At(velocity, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity, axis)) < 1) At(velocity, axis) = 0;
        At(position, axis) += At(velocity, axis) * dt;
      } else {
        At(velocity, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The content has not moved yet, so the planned movement is passed as the delta and
      // corrected before it is applied.
      Vector2 clampOffset = CalculateOffset(position - rect->anchoredPosition());
      position += clampOffset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0 && hasPrevious_) {
    Vector2 newVelocity = (rect->anchoredPosition() - prevPosition_) / dt;
    // Moves towards the measured speed instead of adopting it, so one jerky frame does not decide
    // the coasting speed: at a dt of 0.02 it goes 20% of the way. This must come before
    // prevPosition_ is overwritten below.
    velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
  }

  Bounds2 view = ViewBounds();
  Bounds2 bounds = ContentBounds();
  Vector2 position = rect->anchoredPosition();
  // Resizing the view or the content counts as a change as well as scrolling. The first pass only
  // records a starting point and calls no listener.
  bool changed = !hasPrevious_ || !Same(view.min, prevViewBounds_.min) ||
                 !Same(view.max, prevViewBounds_.max) || !Same(bounds.min, prevContentBounds_.min) ||
                 !Same(bounds.max, prevContentBounds_.max) || !Same(position, prevPosition_);
  if (changed && hasPrevious_) onValueChanged.Invoke(normalizedPosition());
  hasPrevious_ = true;
  // These values were read before the listeners ran, so a listener that moves the content causes
  // another change to be seen in the next frame.
  prevPosition_ = position;
  prevViewBounds_ = view;
  prevContentBounds_ = bounds;
}

void ScrollRect::OnEnable() {
  // A copy points its content and viewport at its own objects once its hierarchy is complete.
  if (Component* original = copiedFrom_.get()) {
    // Cleared so that the references are translated once; enabling the component again later
    // leaves them alone.
    copiedFrom_.reset();
    content = detail::CloneReference(content, *original, *this);
    viewport = detail::CloneReference(viewport, *original, *this);
  }
}

void ScrollRect::OnDisable() {
  // A drag cut short by disabling does not resume on enabling; it needs a new OnBeginDrag.
  dragging_ = false;
  velocity = Vector2::zero();
}

void ScrollRect::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const ScrollRect*>(&original);
  if (!source) return;
  content = source->content;
  viewport = source->viewport;
  // Until OnEnable runs, content and viewport still refer to the original's objects; this records
  // whose they are. Drag state, velocity and the saved bounds are not copied, so the copy starts
  // at rest.
  copiedFrom_ = const_cast<Component*>(&original);
  horizontal = source->horizontal;
  vertical = source->vertical;
  movementType = source->movementType;
  elasticity = source->elasticity;
  inertia = source->inertia;
  decelerationRate = source->decelerationRate;
}

}  // namespace platform::ui
