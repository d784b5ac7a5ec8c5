/*
 * Builds the merge flash and plays it at once, without the one-frame delay of the booster bursts.
 * StartVfx restarts the animations but does not show the root; OnSpawn does that just before
 * calling it.
 */
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"

#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/slot_views/vfx/vfx_templates.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

platform::GameObject& BuildMergeAnimationVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<MergeAnimationVfxComponent>(parent, config.mergeFlashDuration);
  AddGrowingFadingShape(*vfx.root, SELECTION_SHAPE, config.mergeFlashColor, {0, 0}, {1, 1},
                        config.mergeFlashFromScale, config.mergeFlashToScale, config.mergeFlashDuration,
                        vfx.animations);
  return vfx.gameObject();
}

PLATFORM_PREFAB(MergeAnimationVfxComponent::TEMPLATE, &BuildMergeAnimationVfx);

}  // namespace

void MergeAnimationVfxComponent::StartVfx() {
  RestartVfxAnimations(animations);
}

// The shapes stay paused partway, unseen under the hidden root; the restart in StartVfx takes them
// back to their start.
void MergeAnimationVfxComponent::StopVfx() {
  ShowRoot(false);
  PauseVfxAnimations(animations);
}

}  // namespace hollin
