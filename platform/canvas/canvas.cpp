/*
 * Works out which canvas governs another by walking up the transforms, and from that derives
 * scale, camera, sorting and the root's screen rectangle. Enabling a canvas puts it in a shared
 * registry and retains CanvasFrame; disabling undoes both, so the two must stay paired. Draw order
 * comes in two parts: SortedCanvases orders the registry's sorting canvases, and the graphics
 * inside each come from one walk of the root's tree. Apart from the registry nothing is cached
 * here, so each query reflects the hierarchy as it stands.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/canvas_frame.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Walks up the hierarchy run every frame: the role table answers without a type test.
template <class T>
T* EnabledOn(const GameObject& object, detail::UiRole role) {
  // The first enabled component with the role wins. The static_cast relies on the role matching T,
  // so a caller must pass the two as a pair.
  for (const auto& component : object.components()) {
    if (!detail::HasUiRole(*component, role)) continue;
    if (auto* found = static_cast<T*>(component.get()); found->enabled()) return found;
  }
  return nullptr;
}

Canvas* EnabledCanvasOn(const GameObject& object) {
  return EnabledOn<Canvas>(object, detail::UiRole::Canvas);
}

// Sibling indices from the scene root down: hierarchy order is the order of these paths.
std::vector<int> HierarchyPath(const Transform& transform) {
  std::vector<int> path;
  for (const Transform* at = &transform; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
  // The walk collects indices from the leaf up. The first child of the third scene root gives {0,
  // 2}, reversed to {2, 0}, which compares root first.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

const std::vector<Canvas*>& EnabledCanvases() {
  return Registry();
}

void Canvas::Awake() {
  if (!AsRectTransform(&transform())) {
    throw std::logic_error("Canvas on '" + gameObject().name() +
                           "' needs a RectTransform (make it a UI object)");
  }
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  CanvasFrame::Retain();
  UpdateRootRectangle();
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
  CanvasFrame::Release();
}

// Goes on to the top instead of stopping at the first canvas found, so the last match is the
// outermost. Disabled canvases and inactive objects are passed over; with no match the canvas is
// its own root.
Canvas* Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (const Transform* at = transform().parent(); at; at = at->parent()) {
    const GameObject& object = at->gameObject();
    if (!object.activeInHierarchy()) continue;
    if (Canvas* canvas = EnabledCanvasOn(object)) top = canvas;
  }
  return const_cast<Canvas*>(top);
}

bool Canvas::isRootCanvas() const {
  return rootCanvas() == this;
}

// Unlike rootCanvas this stops at the nearest match: a plain canvas inside an overriding one sorts
// with that one, not with the root.
const Canvas* Canvas::sortingCanvas() const {
  const Canvas* root = rootCanvas();
  if (this == root || overrideSorting) return this;
  for (const Transform* at = transform().parent(); at; at = at->parent()) {
    Canvas* canvas = EnabledCanvasOn(at->gameObject());
    if (canvas && (canvas == root || canvas->overrideSorting)) return canvas;
  }
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  // The scaler works from the screen size, so it is asked for overlay roots only; a world-space
  // root falls through to the stored value.
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    if (auto* scaler = EnabledOn<CanvasScaler>(gameObject(), detail::UiRole::Scaler)) {
      return scaler->ComputeScaleFactor(
          Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    }
  }
  return scaleFactor_;
}

void Canvas::set_scaleFactor(float value) {
  // The factor divides the screen size in UpdateRootRectangle, so zero must not get in.
  if (value <= 0) throw std::invalid_argument("A canvas scale factor must be positive");
  scaleFactor_ = value;
  UpdateRootRectangle();
}

void Canvas::UpdateRootRectangle() {
  if (!isActiveAndEnabled() || !isRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay) return;
  auto* rect = AsRectTransform(&transform());
  if (!rect) return;
  // On a 1920 × 1080 screen with factor 2 the rectangle becomes 960 × 540 at scale 2, centred on
  // (960, 540), and so covers the screen exactly.
  const float factor = scaleFactor();
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Vector2 half(0.5f, 0.5f);
  if (rect->anchorMin() != Vector2::zero()) rect->set_anchorMin(Vector2::zero());
  if (rect->anchorMax() != Vector2::zero()) rect->set_anchorMax(Vector2::zero());
  if (rect->pivot() != half) rect->set_pivot(half);
  rect->set_sizeDelta(screen / factor);
  rect->set_rotation(Quaternion::identity());
  rect->set_localScale(Vector3(factor, factor, factor));
  rect->set_position(Vector3(screen.x / 2, screen.y / 2, 0));
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> result;
  auto tree = GraphicsInDrawOrderBySortingCanvas();
  // A canvas that sorts with another one has no entry of its own, and the result is then empty.
  if (auto own = tree.find(this); own != tree.end()) {
    for (const PlacedGraphic& placed : own->second) result.push_back(placed.graphic);
  }
  return result;
}

std::unordered_map<const Canvas*, std::vector<PlacedGraphic>> Canvas::GraphicsInDrawOrderBySortingCanvas()
    const {
  std::unordered_map<const Canvas*, std::vector<PlacedGraphic>> result;
  // Starting at the root makes the answer the same for every active canvas in one tree. Sorting
  // canvases without graphics get no entry.
  const Canvas* root = rootCanvas();
  if (!isActiveAndEnabled() || !root) return result;
  detail::CanvasContents contents;
  detail::CollectCanvasContents(*root, contents);
  for (const auto& drawn : contents.graphics) {
    result[drawn.sortingCanvas].push_back({drawn.graphic, drawn.localToWorld, drawn.rect});
  }
  return result;
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  struct Entry {
    Canvas* canvas;
    bool overlay;
    std::vector<int> path;
  };
  // Each path is built once here rather than in every comparison of the sort.
  std::vector<Entry> entries;
  for (Canvas* canvas : Registry()) {
    if (!canvas->isActiveAndEnabled() || canvas->sortingCanvas() != canvas) continue;
    entries.push_back({canvas, canvas->renderModeInUse() == RenderMode::ScreenSpaceOverlay,
                       HierarchyPath(canvas->transform())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.overlay != b.overlay) return !a.overlay;  // the world is drawn under the overlay
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    // Paths compare element by element and a prefix comes first, so with equal orders a parent at
    // {0} is drawn before its nested canvas at {0, 2}. The instance id settles equal paths.
    if (a.path != b.path) return a.path < b.path;
    return a.canvas->GetInstanceID() < b.canvas->GetInstanceID();
  });
  std::vector<Canvas*> result;
  result.reserve(entries.size());
  for (const auto& entry : entries) result.push_back(entry.canvas);
  return result;
}

// The search starts on the object itself. The nearest enabled canvas is enough, as it passes the
// question on to its root.
const render::Camera* EventCameraOf(const GameObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    if (!at->gameObject().activeInHierarchy()) continue;
    if (Canvas* canvas = EnabledCanvasOn(at->gameObject())) return canvas->rootCanvas()->eventCamera();
  }
  return nullptr;
}

const render::Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode != RenderMode::WorldSpace) return nullptr;
  if (const render::Camera* camera = root->worldCamera.get()) return camera;
  return render::Camera::main();
}

void Canvas::ForceUpdateCanvases() {
  CanvasFrame::UpdateCanvases();
}

void Canvas::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const Canvas*>(&original);
  if (!source) return;
  renderMode = source->renderMode;
  overrideSorting = source->overrideSorting;
  sortingOrder = source->sortingOrder;
  worldCamera = source->worldCamera;
  // Assigned directly, not through set_scaleFactor, so copying does not touch the rectangle.
  scaleFactor_ = source->scaleFactor_;
}

}  // namespace platform::ui
