#pragma once
// One walk over a root canvas's hierarchy: every drawn graphic with its sorting canvas, its place in that
// canvas's draw order, whether the canvas groups above let hits through, the masks above it and the
// raycaster that hit-tests it. Drawing order, depth() and hit tests all read it.

#include <vector>

namespace platform::ui {

class Canvas;
class Graphic;
class GraphicRaycaster;
class RectMask2D;

namespace detail {

struct DrawnGraphic {
  Graphic* graphic;
  const Canvas* sortingCanvas;
  int depth;
  bool blocksRaycasts;
  int mask;  // innermost mask above, an index into CanvasContents::masks; -1 for none
  // The nearest enabled raycaster on its canvas or a canvas above (nested canvases without one are hit
  // through their parent's); null when there is none.
  const GraphicRaycaster* raycaster;
};

struct MaskNode {
  const RectMask2D* mask;
  int parent;
};

struct CanvasContents {
  std::vector<DrawnGraphic> graphics;  // hierarchy order
  std::vector<MaskNode> masks;
};

void CollectCanvasContents(const Canvas& rootCanvas, CanvasContents& out);

}  // namespace detail
}  // namespace platform::ui
