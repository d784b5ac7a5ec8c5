/*
 * Turns a screen point into a list of the graphics under it. Raycast and RaycastCanvas gather the
 * contents of a whole root canvas, hand them to RaycastGraphics, which tests rectangles and masks
 * with Hit, and then sort the hits they added with RaycastComparer. RaycastContents works on
 * contents its caller gathered and leaves the hits unsorted. Hits are appended to the caller's
 * vector, and enabled raycasters sit in one shared registry kept by OnEnable and OnDisable.
 */
#include "platform/canvas/graphic_raycaster.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/ray.h"

namespace platform::ui {
namespace {

std::vector<GraphicRaycaster*>& Registry() {
  static std::vector<GraphicRaycaster*> raycasters;
  return raycasters;
}

// A canvas missing from the list gets -1 and so ranks below every listed one, since
// RaycastComparer puts the higher rank first.
int RankOf(const Canvas* canvas, const std::vector<Canvas*>& sorted) {
  auto found = std::find(sorted.begin(), sorted.end(), canvas);
  return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
}

}  // namespace

GraphicRaycaster::GraphicRaycaster() = default;

GraphicRaycaster::~GraphicRaycaster() = default;

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() {
  return Registry();
}

void GraphicRaycaster::OnEnable() {
  Registry().push_back(this);
}

void GraphicRaycaster::OnDisable() {
  std::erase(Registry(), this);
}

Canvas* GraphicRaycaster::canvas() const {
  return GetComponent<Canvas>();
}

namespace {

// Where the pointer's ray meets the plane of a rectangle placed by `toWorld`, in world and local space.
bool Hit(const Matrix4x4& toWorld, const Rect& rect, Vector2 screen, const render::Camera* camera,
         Vector3& world) {
  if (!camera) {
    // Overlay: the ray runs along +z through the screen point; most rectangles are rejected by their
    // screen box, the centre moved by the matrix give or take the half size through its absolute values.
    const float* m = toWorld.values;
    const Vector2 c = rect.center();
    const float hx = rect.width / 2, hy = rect.height / 2;
    const float cx = m[0] * c.x + m[4] * c.y + m[12];
    const float cy = m[1] * c.x + m[5] * c.y + m[13];
    // Half extents of the box around the turned rectangle: 100 by 40 turned a quarter has m[0] = 0
    // and m[4] = -1, so ex = 20 and ey = 50. At a slant the box is larger than the rectangle, so a
    // point that passes still needs the exact test below.
    const float ex = std::fabs(m[0]) * hx + std::fabs(m[4]) * hy;
    const float ey = std::fabs(m[1]) * hx + std::fabs(m[5]) * hy;
    if (std::fabs(screen.x - cx) > ex || std::fabs(screen.y - cy) > ey) return false;
  }
  Ray ray = camera ? camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0))
                   : Ray(Vector3(screen.x, screen.y, 0), Vector3::forward());
  Vector3 origin = toWorld.MultiplyPoint3x4(Vector3::zero());
  Vector3 normal = toWorld.MultiplyVector(Vector3::back());
  float facing = Vector3::Dot(ray.direction(), normal);
  // A ray running along the plane has no single meeting point, and the division below would be by
  // nearly zero. The normal need not have unit length: it is in both dot products and cancels out.
  if (std::fabs(facing) < 1e-9f) return false;
  float distance = Vector3::Dot(origin - ray.origin, normal) / facing;
  // An overlay canvas may sit at any depth; a camera only sees what lies in front of it.
  if (camera && distance < 0) return false;
  world = ray.GetPoint(distance);
  // In local space the rectangle is axis-aligned again however it was rotated, so x and y are
  // enough for the test.
  Vector3 local = toWorld.inverse().MultiplyPoint3x4(world);
  return rect.Contains(Vector2(local.x, local.y));
}

}  // namespace

void GraphicRaycaster::RaycastContents(const detail::CanvasContents& contents, Vector2 screen,
                                       const GraphicRaycaster* only, std::vector<RaycastResult>& results) {
  RaycastGraphics(contents, screen, only ? Filter::OneRaycaster : Filter::AnyRaycaster, only, results);
}

void GraphicRaycaster::RaycastCanvas(const Canvas& canvas, Vector2 screen,
                                     std::vector<RaycastResult>& results) {
  if (!canvas.isActiveAndEnabled()) return;
  static thread_local detail::CanvasContents contents;
  detail::CollectCanvasContents(*canvas.rootCanvas(), contents);
  // Hits already in the vector keep their places: with three present, sorting starts at index 3.
  const std::size_t first = results.size();
  RaycastGraphics(contents, screen, Filter::Everything, nullptr, results);
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(), RaycastComparer);
}

void GraphicRaycaster::RaycastGraphics(const detail::CanvasContents& contents, Vector2 screen, Filter filter,
                                       const GraphicRaycaster* only, std::vector<RaycastResult>& results) {
  if (contents.graphics.empty()) return;
  const Canvas* root = contents.graphics.front().sortingCanvas->rootCanvas();
  const bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay;
  const render::Camera* camera = root->eventCamera();
  // Hit takes a null camera to mean overlay, so any other canvas without a camera must stop here,
  // or its world coordinates would be compared with screen pixels.
  if (!overlay && !camera) return;
  std::vector<Canvas*> sorted;

  for (const auto& drawn : contents.graphics) {
    if (!drawn.blocksRaycasts || !drawn.graphic->raycastTarget) continue;
    // Filter::Everything lets graphics without a raycaster through; the other two filters need
    // one.
    if (filter != Filter::Everything && !drawn.raycaster) continue;
    if (filter == Filter::OneRaycaster && drawn.raycaster != only) continue;
    Vector3 world;
    if (!Hit(drawn.localToWorld, drawn.rect, screen, camera, world)) continue;
    bool insideMasks = true;
    // Walks from the innermost mask outwards by index until a negative parent, stopping at the
    // first mask the point misses. With mask 2, parent 0 and then -1, masks 2 and 0 are tested.
    for (int m = drawn.mask; m >= 0 && insideMasks; m = contents.masks[static_cast<std::size_t>(m)].parent) {
      const auto& mask = contents.masks[static_cast<std::size_t>(m)];
      Vector3 ignored;
      insideMasks = Hit(mask.localToWorld, mask.rect, screen, camera, ignored);
    }
    if (!insideMasks) continue;

    // The canvas order is fetched at the first hit, so a point that hits nothing never asks for
    // it.
    if (sorted.empty()) sorted = Canvas::SortedCanvases();
    RaycastResult hit;
    hit.gameObject = &drawn.graphic->gameObject();
    hit.module = const_cast<GraphicRaycaster*>(drawn.raycaster);
    // Measured from where the ray starts, not from the camera's own position. Overlay hits all get
    // 0, so distance never decides between them.
    hit.distance =
        camera ? Vector3::Distance(camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0)).origin, world)
               : 0;
    // Counts hits already in the vector too, so indices stay distinct when several raycasters
    // append to the same one.
    hit.index = static_cast<int>(results.size());
    hit.depth = drawn.depth;
    hit.sortingOrder = drawn.sortingCanvas->sortingOrder;
    hit.worldPosition = world;
    hit.screenPosition = screen;
    hit.overlay = overlay;
    hit.sortingCanvasId = drawn.sortingCanvas->GetInstanceID();
    hit.drawRank = RankOf(drawn.sortingCanvas, sorted);
    results.push_back(hit);
  }
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  Canvas* own = canvas();
  if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled()) return;
  static thread_local detail::CanvasContents contents;
  // The contents cover the whole root canvas; passing `this` below drops graphics that belong to
  // other raycasters.
  detail::CollectCanvasContents(*own->rootCanvas(), contents);
  std::size_t first = results.size();
  RaycastContents(contents, eventData.position, this, results);
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(), RaycastComparer);
}

bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth is compared within one canvas and ignored between two. Of two overlay canvases with
  // equal sorting order, the one ranked 2 beats the one ranked 1 even with depth 0 against 50.
  if (a.sortingCanvasId == b.sortingCanvasId) {
    if (a.depth != b.depth) return a.depth > b.depth;
  } else if (a.overlay) {
    if (a.drawRank != b.drawRank) return a.drawRank > b.drawRank;
  }
  if (a.distance != b.distance) return a.distance < b.distance;
  // Away from the overlay, the drawing rank counts after distance, as a tie-break between equally
  // near hits.
  if (!a.overlay && a.drawRank != b.drawRank) return a.drawRank > b.drawRank;
  return a.index < b.index;
}

}  // namespace platform::ui
