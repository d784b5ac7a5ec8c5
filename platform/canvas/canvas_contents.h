#pragma once
// One walk over a root canvas's hierarchy: every drawn graphic with its sorting canvas, its place in that
// canvas's draw order, its world matrix and rectangle, whether the canvas groups above let hits through,
// the masks above it and the raycaster that hit-tests it. Drawing order, depth() and hit tests all read
// it.
//
// The walk finds the UI components of an object by their role, which follows from the component's type
// alone: it is worked out once per type and remembered, so the walk does not test every component.

#include <cstdint>
#include <vector>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/rect.h"

namespace platform {
class Component;
}

namespace platform::ui {

class Canvas;
class Graphic;
class GraphicRaycaster;
class RectMask2D;

namespace detail {

enum class UiRole : std::uint8_t { Canvas, Graphic, Raycaster, Group, Mask, Scaler, None };
// What a component is to the canvas (None for the rest): a table lookup instead of a type test.
UiRole UiRoleOf(const Component& component);
inline bool HasUiRole(const Component& component, UiRole role) {
  return UiRoleOf(component) == role;
}

struct DrawnGraphic {
  Graphic* graphic;
  const Canvas* sortingCanvas;
  int depth;
  bool blocksRaycasts;
  int mask;  // innermost mask above, an index into CanvasContents::masks; -1 for none
  // The nearest enabled raycaster on its canvas or a canvas above (nested canvases without one are hit
  // through their parent's); null when there is none.
  const GraphicRaycaster* raycaster;
  Matrix4x4 localToWorld;
  Rect rect;
  float groupAlpha;  // the canvas groups' alpha, as CanvasGroup::AlphaFor gives it
};

struct MaskNode {
  const RectMask2D* mask;
  int parent;
  Matrix4x4 localToWorld;
  Rect rect;
};

struct CanvasContents {
  std::vector<DrawnGraphic> graphics;  // hierarchy order
  std::vector<MaskNode> masks;
};

void CollectCanvasContents(const Canvas& rootCanvas, CanvasContents& out);

}  // namespace detail
}  // namespace platform::ui
