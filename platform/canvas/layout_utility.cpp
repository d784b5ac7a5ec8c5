/*
 * Works out the min, preferred and flexible size of a rectangle along one axis by asking the
 * layout elements on its object. The getters pass a small reader for the wanted value to Combined,
 * which settles by priority which answer counts. No result is stored, so a call reads the
 * components afresh.
 */
#include "platform/canvas/layout_utility.h"

#include <algorithm>
#include <limits>

#include "platform/canvas/layout_interfaces.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

template <class Read>
float Combined(const RectTransform& rect, Read read, float fallback) {
  float value = fallback;
  int bestPriority = std::numeric_limits<int>::min();
  for (const auto& component : rect.gameObject().components()) {
    auto* element = CachedCast<ILayoutElement>(component.get());
    if (!element) continue;
    if (auto* behaviour = CachedCast<Behaviour>(component.get());
        behaviour && !behaviour->isActiveAndEnabled())
      continue;
    float candidate = read(*element);
    // A negative value means the element has no say. It is dropped before its priority counts, so
    // -1 at priority 2 still lets 30 at priority 1 through.
    if (candidate < 0) continue;
    int priority = element->layoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      // A higher priority wins even with a smaller value: 80 at priority 0 gives way to 20 at
      // priority 1.
      value = candidate;
    } else if (priority == bestPriority && candidate > value) {
      value = candidate;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  if (axis == Axis::Horizontal)
    return Combined(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
  return Combined(
      rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  float preferred =
      axis == Axis::Horizontal
          ? Combined(
                rect, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); }, 0)
          : Combined(
                rect, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); },
                0);
  // The two sizes may come from different elements: a preferred 20 at priority 1 is raised to a
  // min of 50 set at priority 0.
  return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  if (axis == Axis::Horizontal)
    return Combined(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
  return Combined(
      rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace platform::ui
