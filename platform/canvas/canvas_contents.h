#pragma once
// One walk over a root canvas's hierarchy: every drawn graphic with its sorting canvas, its place in that
// canvas's draw order, its world matrix and rectangle, whether the canvas groups above let hits through,
// the masks above it and the raycaster that hit-tests it. Drawing order, depth() and hit tests all read
// it.
//
// The walk finds the UI components of an object through a table filled by their constructors, so it
// does not test every component's type.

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

enum class UiRole : std::uint8_t { Canvas, Graphic, Raycaster, Group, Mask, Scaler };
void RegisterUiRole(const Component& component, UiRole role);
void UnregisterUiRole(const Component& component);
// The role a component registered, if any: a table lookup instead of a type test.
bool HasUiRole(const Component& component, UiRole role);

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
