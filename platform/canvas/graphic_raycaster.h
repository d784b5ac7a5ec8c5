#pragma once
// Hit-tests the graphics of the canvas on its object (and of nested canvases that have no raycaster of
// their own) at a pointer's screen position.
//
// A graphic is hit when it is a raycast target, active and enabled, no canvas group above it stops
// raycasts, the point lies inside its rectangle and inside every RectMask2D above it. World-space
// canvases are hit through their event camera (see Canvas::eventCamera; none: no hits). Results come top-most
// first.

#include <vector>

#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/raycast_result.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class Canvas;

namespace detail {
struct CanvasContents;
}

class GraphicRaycaster : public SceneComponent {
 public:
  GraphicRaycaster();
  ~GraphicRaycaster() override;

  // Appends the hits of this raycaster's graphics, top-most first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

  // The canvas on the same object.
  Canvas* canvas() const;

  // Every enabled raycaster, in the order they were enabled.
  static const std::vector<GraphicRaycaster*>& All();

  // The hits of `contents` (of one root canvas) that belong to `only` (or to any enabled raycaster when
  // null), unsorted.
  static void RaycastContents(const detail::CanvasContents& contents, Vector2 screen,
                              const GraphicRaycaster* only, std::vector<RaycastResult>& results);
  // Appends the hits of every graphic under the canvas's root canvas by the same rules, whether or not a
  // raycaster is attached anywhere (the hits' module is then null), top-most first. Nothing is added to the
  // canvas, so a canvas that takes no clicks still takes none.
  static void RaycastCanvas(const Canvas& canvas, Vector2 screen, std::vector<RaycastResult>& results);

 private:
  enum class Filter { AnyRaycaster, OneRaycaster, Everything };
  static void RaycastGraphics(const detail::CanvasContents& contents, Vector2 screen, Filter filter,
                              const GraphicRaycaster* only, std::vector<RaycastResult>& results);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Top-most first: overlay over world space, higher sorting order, later drawn canvas, higher depth,
// nearer, found first.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

}  // namespace platform::ui
