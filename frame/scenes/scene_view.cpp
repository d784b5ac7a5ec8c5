#include "frame/scenes/scene_view.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"

namespace hollin {

void SceneViewBase::SetSortOrder(int order) {
  ApplySortingOrder(sortOrderOverride);
  if (sortOrderOverride < order) {
    ApplySortingOrder(sortOrderOffset + SORTING_ORDER_RANGE * order);
    OnSetDrawOrder.Invoke(SORTING_ORDER_RANGE * order);
  }
}

void SceneViewBase::ApplySortingOrder(int value) {
  sortingOrder_ = value;
  if (canvas != nullptr) canvas->sortingOrder = value;
}

void SceneViewBase::ShowView() {
  gameObject().SetActive(true);
  // The layout is rebuilt on the next canvas pass, once the freshly active children have their sizes.
  if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&transform())) {
    platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  }
}

void SceneViewBase::HideView() {
  gameObject().SetActive(false);
}

}  // namespace hollin
