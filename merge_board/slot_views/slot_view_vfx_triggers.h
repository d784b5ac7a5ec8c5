#pragma once
// The one-shot effects the board commands queue on a slot view; the effect components that play them
// read these records at the slot's next refresh.

#include <functional>
#include <vector>

#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "platform/engine/math/vector3.h"

namespace hollin {

class MergeSlotView;

struct ItemMergedVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemPunchScaleVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemPunchPositionVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemWobbleVfxTrigger final : ISlotViewVfxTrigger {};
struct EnergyBoosterVfxTrigger final : ISlotViewVfxTrigger {};
struct ElectricityBoosterVfxTrigger final : ISlotViewVfxTrigger {};
struct LightningVfxTrigger final : ISlotViewVfxTrigger {};

struct TimeSkipVfxTrigger final : ISlotViewVfxTrigger {
  float startDelay = 0;
};

struct LightningStreaksVfxTrigger final : ISlotViewVfxTrigger {
  std::vector<platform::Vector3> targets;
};

// A punch of the item away from `origin`; `onStart` runs when the punch starts on its view.
struct ItemRootDirectionalPunchVfxTrigger final : ISlotViewVfxTrigger {
  platform::Vector3 origin;
  std::function<void(MergeSlotView&)> onStart;
};

}  // namespace hollin
