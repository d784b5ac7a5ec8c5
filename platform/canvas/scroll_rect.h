#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, keeps moving with
// inertia, and springs back (Elastic) or stops (Clamped) at its edges. The normalised position is 0 at
// the left or bottom end of the content and 1 at the right or top end. The content is expected to be a
// child of the viewport (or of an object of the same scale). Switching the component off stops it
// reacting to drags.

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/event.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class RectTransform;

class ScrollRect : public SceneComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ptr<RectTransform> content;
  // Empty: the scroll view's own rectangle.
  Ptr<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the speed kept after one second.
  float decelerationRate = 0.135f;
  // Pixels per second, in the viewport's space.
  Vector2 velocity;
  // Raised in the late update after the position changed, with the normalised position.
  Event<Vector2> onValueChanged;

  Vector2 normalizedPosition() const;
  void set_normalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  void StopMovement() { velocity = Vector2::zero(); }

  RectTransform& viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bounds2 {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
  };
  Bounds2 ViewBounds() const;
  Bounds2 ContentBounds() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

  Ptr<Component> copiedFrom_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  bool hasPrevious_ = false;
  Vector2 prevPosition_;
  Bounds2 prevViewBounds_;
  Bounds2 prevContentBounds_;
};

}  // namespace platform::ui
