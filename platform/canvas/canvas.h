#pragma once
// A canvas: the root of a tree of UI graphics, drawn and hit-tested together.
//
// An overlay root canvas maps world units one to one onto screen pixels: its transform sits at the screen
// centre with scale = scaleFactor, and its rectangle is the screen size / scaleFactor, so every UI
// position in world space is a screen point (origin bottom-left). A world-space canvas is placed like any
// object and hit-tested through its event camera.
//
// Draw and hit order: sorting canvases (root canvases and nested ones that override sorting) by
// sortingOrder, world-space before overlay, ties in hierarchy order; inside a canvas, hierarchy order.

#include <unordered_map>
#include <vector>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/render/camera.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// A graphic as the walk of its canvas tree found it: where it stands in the world and its rectangle.
struct PlacedGraphic {
  Graphic* graphic;
  Matrix4x4 localToWorld;
  Rect rect;
};

class Canvas : public SceneComponent {
 public:
  Canvas();
  ~Canvas() override;

  // Read from the root canvas; nested canvases follow it.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Nested canvases only: sort on their own with sortingOrder instead of inside their parent canvas.
  bool overrideSorting = false;
  int sortingOrder = 0;
  // The event camera of a world-space canvas, for hit tests; empty: the main camera.
  Ptr<render::Camera> worldCamera;

  // The root canvas's factor: its CanvasScaler's when it has an enabled one, else the value set here
  // (1 by default). World-space canvases answer their own value.
  float scaleFactor() const;
  void set_scaleFactor(float value);

  // The topmost enabled canvas above (or this one).
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;
  // The canvas whose sorting order this one draws with: itself when it is a root or overrides sorting.
  const Canvas* sortingCanvas() const;
  int renderSortingOrder() const { return sortingCanvas()->sortingOrder; }
  RenderMode renderModeInUse() const { return rootCanvas()->renderMode; }
  // The camera hit tests go through: null on overlay canvases; on world-space ones worldCamera, else the
  // main camera (null when there is none).
  const render::Camera* eventCamera() const;

  // The graphics this sorting canvas draws, back to front; nested sorting canvases draw on their own.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The same for every sorting canvas under this one's root, from one walk of the tree: a board with a
  // sorting canvas per slot would otherwise walk the whole tree once per slot.
  std::unordered_map<const Canvas*, std::vector<PlacedGraphic>> GraphicsInDrawOrderBySortingCanvas() const;

  // Sorting canvases in draw order, first drawn first.
  static std::vector<Canvas*> SortedCanvases();
  // Screen rectangles, pending layouts and dirty graphics brought up to date now (the engine does it
  // every frame in its canvas stage).
  static void ForceUpdateCanvases();

  void CopyStateFrom(const Component& original) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct CanvasFrame;
  void UpdateRootRectangle();

  float scaleFactor_ = 1;
};

// All enabled canvases, in the order they were enabled.
const std::vector<Canvas*>& EnabledCanvases();

// The camera to hit-test `object` through: for a world-space root canvas its event camera (or the main
// camera), else null (overlay canvases need none).
const render::Camera* EventCameraOf(const GameObject& object);

}  // namespace platform::ui
