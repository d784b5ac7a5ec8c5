#pragma once
// Reads the combined layout sizes of a rectangle from its enabled layout elements.

#include "platform/canvas/rect_transform.h"

namespace platform::ui {

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, Axis axis);
  // At least the min size.
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, Axis::Horizontal); }
  static float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Horizontal);
  }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, Axis::Horizontal); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, Axis::Vertical); }
  static float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Vertical);
  }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, Axis::Vertical); }
};

}  // namespace platform::ui
