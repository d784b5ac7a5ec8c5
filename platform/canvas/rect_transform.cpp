/*
 * Keeps three things in step: the anchors, pivot and size delta, the rectangle worked out from
 * them, and the local position. PlaceAt writes the local position and remembers what it wrote; the
 * sync methods compare against that record to tell an outside move, which is read back into the
 * anchored position, from a change of parent, which places the rectangle again. Changes of size,
 * anchors or pivot go through Resize, which drops the kept rectangles and puts everything below
 * back at its anchored position.
 */
#include "platform/canvas/rect_transform.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::ui {
namespace {

float Component2(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetComponent2(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// Every RectTransform below `rect`, pre-order, with its anchored position before a resize.
void CollectBelow(const Transform& at, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (int i = 0; i < at.childCount(); ++i) {
    auto* child = AsRectTransform(at.GetChild(i));
    if (!child) continue;  // a plain transform does not follow its parent's rectangle, nor do its children
    // Reading the anchored position also syncs the child, so a pending move is measured against
    // the parent's rectangle as it was before the resize.
    out.emplace_back(child, child->anchoredPosition());
    CollectBelow(*child, out);
  }
}

}  // namespace

Rect RectTransform::parentRect() const {
  if (const auto* parentRect = AsRectTransform(parent())) return parentRect->rect();
  return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // With anchors 0 and 1 and pivot 0.5 the share is 0.5, so in a parent running from -100 to 100
  // the reference point is 0.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::PlaceAt(Vector2 anchored, const Rect& parent) {
  Vector2 at = AnchorReference(parent) + anchored;
  Vector3 local(at.x, at.y, localPosition().z);
  set_localPosition(local);
  anchored_ = anchored;
  // Moved compares against this record exactly, so it must be the very value written to the local
  // position.
  placedLocal_ = local;
  placedParent_ = this->parent();
  placed_ = true;
}

bool RectTransform::Moved() const {
  const Vector3 local = localPosition();
  // A rectangle that was never placed counts as moved, so its first sync takes the anchored
  // position from the local one.
  return !placed_ || local.x != placedLocal_.x || local.y != placedLocal_.y || local.z != placedLocal_.z;
}

void RectTransform::SyncWithParent() const {
  // The parent's rectangle walks up to the root: asked for only when there is something to bring up to date.
  if (Moved() || parent() != placedParent_) SyncWithin(parentRect());
}

void RectTransform::SyncWithin(const Rect& parent) const {
  // An outside move is looked at before a change of parent. When both happened, the local position
  // wins and is measured in the new parent.
  if (Moved()) {
    const Vector3 local = localPosition();
    anchored_ = Vector2(local.x, local.y) - AnchorReference(parent);
    placedLocal_ = local;
    placedParent_ = this->parent();
    placed_ = true;
  } else if (this->parent() != placedParent_) {
    // The rectangle is the same object whichever parent it has; only its placement is refreshed.
    const_cast<RectTransform*>(this)->PlaceAt(anchored_, parent);
  }
}

Vector2 RectTransform::anchoredPosition() const {
  SyncWithParent();
  return anchored_;
}

void RectTransform::set_anchoredPosition(Vector2 value) {
  PlaceAt(value, parentRect());
}

Rect RectTransform::rect() const {
  if (!rectKept_) {
    rect_ = rectWithin(parentRect());
    rectKept_ = true;
  }
  return rect_;
}

void RectTransform::ForgetRects() {
  if (!rectKept_) return;
  rectKept_ = false;
  for (int i = 0; i < childCount(); ++i) {
    // Below a plain transform the parent's rectangle is empty whatever lies above.
    if (auto* child = AsRectTransform(GetChild(i))) child->ForgetRects();
  }
}

void RectTransform::OnParentChanged() {
  ForgetRects();
}

Rect RectTransform::rectWithin(const Rect& parent) const {
  // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180; pivot 0.5
  // then starts the rectangle at -90.
  Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size};
}

template <class F>
void RectTransform::Resize(F&& change) {
  const Rect parent = parentRect();
  // A pending move or change of parent is settled while the old anchors and pivot still hold; read
  // after the change, the same local position would give another anchored position.
  SyncWithin(parent);
  const Vector2 anchored = anchored_;
  // Builders resize every new object several times: the list's storage is kept between calls.
  thread_local std::vector<std::pair<RectTransform*, Vector2>> spare;
  // The list is moved out of the shared storage while in use, so a Resize started from within this
  // one could not overwrite it.
  std::vector<std::pair<RectTransform*, Vector2>> below = std::move(spare);
  below.clear();
  CollectBelow(*this, below);
  change();
  // The kept rectangles must go before anything below is placed, as the children would otherwise
  // be anchored in the old size.
  ForgetRects();
  PlaceAt(anchored, parent);
  for (auto& [child, position] : below) child->set_anchoredPosition(position);
  spare = std::move(below);
}

void RectTransform::set_anchorMin(Vector2 value) {
  Resize([&] { anchorMin_ = value; });
}
void RectTransform::set_anchorMax(Vector2 value) {
  Resize([&] { anchorMax_ = value; });
}
void RectTransform::set_pivot(Vector2 value) {
  Resize([&] { pivot_ = value; });
}
void RectTransform::set_sizeDelta(Vector2 value) {
  // An unchanged size returns early, which spares placing everything below again.
  if (value.x == sizeDelta_.x && value.y == sizeDelta_.y) return;
  Resize([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::set_offsetMin(Vector2 value) {
  Vector2 shift = value - offsetMin();
  // The opposite corner stays put. With position 10, size delta 100 and pivot 0.5 the offsets are
  // -40 and 60; setting the min to -30 shifts by 10, giving position 15 and size delta 90, so the
  // max is still 60.
  Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, Vector2::one() - pivot_);
  set_sizeDelta(sizeDelta_ - shift);
  set_anchoredPosition(anchored);
}

void RectTransform::set_offsetMax(Vector2 value) {
  Vector2 shift = value - offsetMax();
  // The mirror case: the pivot's share of the shift moves the position, so the min offset stays
  // where it was.
  Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, pivot_);
  set_sizeDelta(sizeDelta_ + shift);
  set_anchoredPosition(anchored);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  Rect r = rect();
  corners = {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
             Vector3(r.xMax(), r.yMin())};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  // The matrix below is built from the local positions up the chain, so ancestors with a pending
  // change of parent are placed first.
  for (const Transform* at = this; at; at = at->parent()) {
    if (const auto* rect = AsRectTransform(at)) rect->SyncWithParent();
  }
  GetLocalCorners(corners);
  Matrix4x4 toWorld = localToWorldMatrix();
  for (auto& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  float parentSize = Component2(parentRect().size(), i);
  // In a parent 200 wide with anchors 0 and 1, a wanted size of 150 gives a size delta of -50.
  SetComponent2(delta, i, size - parentSize * (Component2(anchorMax_, i) - Component2(anchorMin_, i)));
  set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
  SetComponent2(min, axis, anchor);
  // With both anchors on the same edge the parent's size no longer counts along this axis, so the
  // size delta is the size itself.
  SetComponent2(max, axis, anchor);
  SetComponent2(delta, axis, size);
  Resize([&] {
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
  });
  Vector2 anchored = anchoredPosition();
  float pivotShare = Component2(pivot_, axis);
  // For the right edge with inset 10, size 100 and pivot 0.5 this gives -60, which puts the
  // rectangle's right side at -10. The other axis keeps its anchored position.
  SetComponent2(anchored, axis, fromEnd ? -inset - size * (1 - pivotShare) : inset + size * pivotShare);
  set_anchoredPosition(anchored);
}

void RectTransform::CopyStateFrom(const Component& original) {
  Transform::CopyStateFrom(original);
  const auto* source = dynamic_cast<const RectTransform*>(&original);
  if (!source) return;
  Vector2 anchored = source->anchoredPosition();
  Resize([&] {
    anchorMin_ = source->anchorMin_;
    anchorMax_ = source->anchorMax_;
    pivot_ = source->pivot_;
    sizeDelta_ = source->sizeDelta_;
  });
  // Set last, because Resize restores the anchored position this rectangle had before the copy.
  set_anchoredPosition(anchored);
}

RectTransform& RectOf(const GameObject& object) {
  auto* rect = AsRectTransform(&object.transform());
  if (!rect) throw std::logic_error("'" + object.name() + "' is not a UI object: it has no RectTransform");
  return *rect;
}

RectTransform& RectOf(const Component& component) {
  return RectOf(component.gameObject());
}

GameObject& CreateUiObject(std::string name, Transform* parent) {
  // The object is created with a RectTransform from the start, so RectOf accepts the result.
  GameObject& object = GameObject::CreateWithTransform<RectTransform>(std::move(name), parent);
  object.layer = UI_LAYER;
  return object;
}

}  // namespace platform::ui
