#pragma once
// Runs layouts. A mark climbs to the layout root (the topmost of the consecutive parents that are
// layout groups) and is rebuilt in the next canvas stage; ForceRebuildLayoutImmediate lays out a
// rectangle's subtree now.

namespace platform::ui {

class RectTransform;

struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Nothing happens when neither the rectangle nor its parents control a layout.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Lays out every marked root (the canvas stage); false when no layout ran.
  static bool RebuildMarked();
  static bool isRebuilding();
};

}  // namespace platform::ui
