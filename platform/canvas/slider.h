#pragma once
// A value between minValue and maxValue, set from code or by pressing and dragging along it. Setting
// the value raises onValueChanged only when the value changes. The fill rectangle stretches to the value
// and the handle sits at it (their anchors are set along the slider's direction).

#include "platform/canvas/selectable.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ptr<RectTransform> fillRect;
  Ptr<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float value() const;
  void set_value(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void set_normalizedValue(float value);
  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  void RemapCopiedReferences(const Component& original) override;
  void OnEnable() override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool send);
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  float value_ = 0;
};

}  // namespace platform::ui
