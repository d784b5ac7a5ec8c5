#pragma once
// Places an instance of a template at the root: at creation (applyOnInit, never on play) or on play
// after the per-object delay. The instance is left to itself afterwards. A template name no prefab has
// logs an error naming the asset and spawns nothing.

#include "missions/toggles/toggle_animation_base.h"
#include "platform/engine/asset_refs.h"

namespace hollin {

class Spawn : public ToggleAnimationBase {
 public:
  // (min, max) of the per-object delay.
  platform::Vector2 delay{1, 1};
  float size = 1;
  platform::PrefabReference prefab;
  // Under the root (keeping its world position) instead of at the top level.
  bool useParenting = false;
  bool inheritRotation = false;
  // The root's world scale times `size`, instead of `size` alone.
  bool inheritSize = false;
  bool applyOnInit = false;

  void Init(platform::Transform& root) override;
  void Execute(platform::Transform& root, float extraDelay) override;

  // Null when the template is missing.
  platform::GameObject* SpawnAt(platform::Transform& root) const;

  PLATFORM_RECORD(Spawn, toggleAnimationGizmo, ShowGizmoSetup, delay, size, prefab, useParenting,
                  inheritRotation, inheritSize, applyOnInit)
};

}  // namespace hollin
