#include "platform/canvas/graphic_raycaster.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/rect_transform_utility.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

std::vector<GraphicRaycaster*>& Registry() {
  static std::vector<GraphicRaycaster*> raycasters;
  return raycasters;
}

int RankOf(const Canvas* canvas, const std::vector<Canvas*>& sorted) {
  auto found = std::find(sorted.begin(), sorted.end(), canvas);
  return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
}

}  // namespace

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

void GraphicRaycaster::RaycastContents(const detail::CanvasContents& contents, Vector2 screen,
                                       const GraphicRaycaster* only, std::vector<RaycastResult>& results) {
  if (contents.graphics.empty()) return;
  const Canvas* root = contents.graphics.front().sortingCanvas->rootCanvas();
  const bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay;
  const EventCamera* camera = overlay ? nullptr : &root->worldCamera;
  if (!overlay && !root->worldCamera) return;
  std::vector<Canvas*> sorted = Canvas::SortedCanvases();

  for (const auto& drawn : contents.graphics) {
    if (!drawn.raycaster || !drawn.blocksRaycasts || !drawn.graphic->raycastTarget) continue;
    if (only ? drawn.raycaster != only : !drawn.raycaster->isActiveAndEnabled()) continue;
    const RectTransform& rect = drawn.graphic->rectTransform();
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) continue;
    Vector3 local = rect.InverseTransformPoint(world);
    if (!rect.rect().Contains(Vector2(local.x, local.y))) continue;
    bool insideMasks = true;
    for (int m = drawn.mask; m >= 0 && insideMasks; m = contents.masks[static_cast<std::size_t>(m)].parent) {
      const RectMask2D& mask = *contents.masks[static_cast<std::size_t>(m)].mask;
      insideMasks = RectTransformUtility::RectangleContainsScreenPoint(RectOf(mask), screen, camera);
    }
    if (!insideMasks) continue;

    RaycastResult hit;
    hit.gameObject = &drawn.graphic->gameObject();
    hit.module = const_cast<GraphicRaycaster*>(drawn.raycaster);
    hit.distance = camera ? Vector3::Distance(camera->screenPointToRay(screen).origin, world) : 0;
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
  detail::CanvasContents contents;
  detail::CollectCanvasContents(*own->rootCanvas(), contents);
  std::size_t first = results.size();
  RaycastContents(contents, eventData.position, this, results);
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(), RaycastComparer);
}

bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.sortingCanvasId == b.sortingCanvasId) {
    if (a.depth != b.depth) return a.depth > b.depth;
  } else if (a.overlay) {
    if (a.drawRank != b.drawRank) return a.drawRank > b.drawRank;
  }
  if (a.distance != b.distance) return a.distance < b.distance;
  if (!a.overlay && a.drawRank != b.drawRank) return a.drawRank > b.drawRank;
  return a.index < b.index;
}

}  // namespace platform::ui
