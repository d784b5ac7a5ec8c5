#pragma once
// The flash on a merge target: the template's tween animations (a ring that grows and fades).

#include "merge_board/slot_views/vfx/a_vfx_component.h"

namespace hollin {

class MergeAnimationVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotMergeAnimationVfxComponent";

  VfxAnimations animations;

  void StartVfx() override;
  void StopVfx() override;
};

}  // namespace hollin
