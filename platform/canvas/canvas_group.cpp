/*
 * Works out what the canvas groups around an object add up to, by walking from the object to the
 * top of its hierarchy. The three queries share ForEachGroup and differ only in how they combine:
 * alpha is a product, the two flags are ANDed. Nothing is cached, so a changed field or parent
 * shows in the next query.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/canvas/canvas_contents.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

// Calls visit(group) for the enabled groups from `object` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    bool stop = false;
    for (const auto& component : at->gameObject().components()) {
      if (!detail::HasUiRole(*component, detail::UiRole::Group)) continue;
      // The cast is unchecked and relies on the role test above: only a CanvasGroup may carry
      // UiRole::Group.
      auto* group = static_cast<CanvasGroup*>(component.get());
      // A disabled group is skipped before its ignoreParentGroups is read, so it cannot cut off
      // the groups above it.
      if (!group->enabled()) continue;
      visit(*group);
      stop = stop || group->ignoreParentGroups;
    }
    // Tested only after all components of the object, so a second group beside the one that
    // ignores its parents still counts.
    if (stop) return;
  }
}

}  // namespace

CanvasGroup::CanvasGroup() = default;

CanvasGroup::~CanvasGroup() = default;

float CanvasGroup::AlphaFor(const GameObject& object) {
  float alpha = 1;
  // 0.5 on the object and 0.8 on its parent give 0.4, or 0.5 when the object's group ignores its
  // parents; without groups the result stays 1.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  return blocks;
}

void CanvasGroup::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const CanvasGroup*>(&original);
  if (!source) return;
  alpha = source->alpha;
  interactable = source->interactable;
  blocksRaycasts = source->blocksRaycasts;
  ignoreParentGroups = source->ignoreParentGroups;
}

}  // namespace platform::ui
