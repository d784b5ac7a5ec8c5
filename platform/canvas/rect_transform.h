#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
//
// anchoredPosition is the pivot's offset from the anchor reference point: the point between anchorMin and
// anchorMax picked by the pivot, in the parent's rectangle. The local position follows it, and moves that
// write the position directly (tweens) are read back into it. When a rectangle's size or pivot changes,
// every rectangle below keeps its anchored position, so children follow their anchors.
//
// Moved under another parent with its world position kept, a rectangle takes the anchored position that
// keeps it there; moved keeping its local values (a copy placed into a container), it keeps its anchored
// position and is placed again in the new parent. That second case is noticed on the rectangle's next
// use, in the canvas stage, or by SyncWithParent.

#include <array>
#include <string>
#include <typeinfo>

#include "platform/engine/game_object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/transform.h"

namespace platform::ui {

// The engine layer of UI objects ("UI").
inline constexpr int UI_LAYER = 5;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 value);
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 value);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 value);

  // The rectangle in local space: size = parent size × (anchorMax − anchorMin) + sizeDelta, with the
  // pivot at the origin.
  Rect rect() const;
  // The same, for a walk that already knows the parent's rectangle.
  Rect rectWithin(const Rect& parentRect) const;
  // Bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;

  // Sizes the rectangle along one axis without moving its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge, `inset` from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's rectangle, or an empty rectangle at the origin when the parent is not a RectTransform.
  // Each rectangle is kept once worked out, until its own or an ancestor's size, anchors or pivot
  // change or it or an ancestor moves under another parent.
  Rect parentRect() const;
  // Brings the local position up to date after a move to another parent (see above).
  void SyncWithParent() const;

  // Anchors, pivot, size and anchored position; the rotation, scale and z of the local position.
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnParentChanged() override;

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  // Drops the kept rectangle of this one and of every rectangle below.
  void ForgetRects();
  // Whether the local position was written since the last placement.
  bool Moved() const;
  // SyncWithParent for a caller that already knows the parent's rectangle.
  void SyncWithin(const Rect& parent) const;
  void PlaceAt(Vector2 anchored, const Rect& parent);
  // Runs `change` on this rectangle's size or pivot while every rectangle below keeps its anchored
  // position.
  template <class F>
  void Resize(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // The placement last written, to tell moves of others (a changed local position) from reparenting.
  mutable Vector2 anchored_;
  mutable Vector3 placedLocal_;
  mutable const Transform* placedParent_ = nullptr;
  mutable bool placed_ = false;
  // rect(), kept: the canvas walks and every placement ask for it. A rectangle below a forgotten one is
  // forgotten too (it was worked out from it), so forgetting stops where nothing is kept.
  mutable Rect rect_;
  mutable bool rectKept_ = false;
};

// The transform as a RectTransform, or null. UI walks ask this of every object each frame, so the exact
// type is tried first: that test is a pointer compare, where a failing cast compares type names.
inline const RectTransform* AsRectTransform(const Transform* transform) {
  if (!transform) return nullptr;
  if (typeid(*transform) == typeid(RectTransform)) return static_cast<const RectTransform*>(transform);
  return dynamic_cast<const RectTransform*>(transform);
}
inline RectTransform* AsRectTransform(Transform* transform) {
  return const_cast<RectTransform*>(AsRectTransform(static_cast<const Transform*>(transform)));
}

// The RectTransform of a UI object; throws std::logic_error when it has a plain Transform.
RectTransform& RectOf(const GameObject& object);
RectTransform& RectOf(const Component& component);

// A new UI object: a RectTransform, on the UI layer, under `parent`.
GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace platform::ui
