#pragma once
// References held by a component that is being copied into a clone. A reference to the original's own
// object or to one of its descendants points to the matching object of the clone; anything outside
// keeps pointing where it did, as the clone shares the world outside the copied hierarchy.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"

namespace platform::ui::detail {

template <class T>
Ptr<T> CloneReference(const Ptr<T>& reference, const Component& original, const Component& copy) {
  T* target = reference.get();
  if (!target) return nullptr;
  const Component& targetComponent = *target;
  const Transform& from = original.transform();
  std::vector<int> path;
  const Transform* at = &targetComponent.transform();
  for (; at && at != &from; at = at->parent()) path.push_back(at->GetSiblingIndex());
  if (!at) return reference;  // outside the copied hierarchy
  const Transform* mapped = &copy.transform();
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (*it >= mapped->childCount()) return reference;
    mapped = mapped->GetChild(*it);
  }
  const auto& sourceList = targetComponent.gameObject().components();
  const auto& copyList = mapped->gameObject().components();
  for (std::size_t i = 0; i < sourceList.size() && i < copyList.size(); ++i) {
    if (sourceList[i].get() == &targetComponent) {
      if (auto* match = dynamic_cast<T*>(copyList[i].get())) return match;
      return reference;
    }
  }
  return reference;
}

}  // namespace platform::ui::detail
