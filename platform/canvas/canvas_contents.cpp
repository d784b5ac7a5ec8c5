#include "platform/canvas/canvas_contents.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/engine/game_object.h"

namespace platform::ui::detail {
namespace {

struct Walk {
  const Canvas* sorting;
  int* counter;
  bool blocksRaycasts;
  int mask;
  const GraphicRaycaster* raycaster;
};

void Visit(const GameObject& object, Walk walk, const Canvas& root, CanvasContents& out) {
  if (!object.activeInHierarchy()) return;
  int ownCounter = 0;
  std::size_t firstGraphic = out.graphics.size();
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      if (!canvas->enabled()) continue;
      if (canvas == &root || canvas->overrideSorting) {
        walk.sorting = canvas;
        walk.counter = &ownCounter;
      }
      if (auto* raycaster = object.GetComponent<GraphicRaycaster>(); raycaster && raycaster->enabled()) {
        walk.raycaster = raycaster;
      }
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      if (!group->enabled()) continue;
      walk.blocksRaycasts =
          group->ignoreParentGroups ? group->blocksRaycasts : walk.blocksRaycasts && group->blocksRaycasts;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
      if (!mask->enabled()) continue;
      out.masks.push_back({mask, walk.mask});
      walk.mask = static_cast<int>(out.masks.size()) - 1;
    } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
      if (!graphic->enabled()) continue;
      out.graphics.push_back({graphic, nullptr, 0, false, -1, nullptr});
    }
  }
  // The object's own settings apply to its own graphics whatever the component order.
  for (std::size_t i = firstGraphic; i < out.graphics.size(); ++i) {
    out.graphics[i] = {out.graphics[i].graphic, walk.sorting, (*walk.counter)++,
                       walk.blocksRaycasts,     walk.mask,    walk.raycaster};
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    Visit(transform.GetChild(i)->gameObject(), walk, root, out);
}

}  // namespace

void CollectCanvasContents(const Canvas& rootCanvas, CanvasContents& out) {
  out.graphics.clear();
  out.masks.clear();
  int counter = 0;
  Visit(rootCanvas.gameObject(), {&rootCanvas, &counter, true, -1, nullptr}, rootCanvas, out);
}

}  // namespace platform::ui::detail
