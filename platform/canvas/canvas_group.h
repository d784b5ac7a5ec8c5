#pragma once
// Settings shared by a UI subtree. Alpha multiplies down the hierarchy; interactable false makes every
// selectable below non-interactable; blocksRaycasts false takes the subtree out of hit tests. A group with
// ignoreParentGroups stops the groups above it from applying. Disabled groups do not count.

#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class CanvasGroup : public SceneComponent {
 public:
  CanvasGroup();
  ~CanvasGroup() override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on `object` and above it add up to.
  static float AlphaFor(const GameObject& object);
  static bool InteractableFor(const GameObject& object);
  static bool BlocksRaycastsFor(const GameObject& object);

  void CopyStateFrom(const Component& original) override;
};

}  // namespace platform::ui
