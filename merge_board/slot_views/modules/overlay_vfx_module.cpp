/*
 * Turns the effect triggers queued for a slot into overlay components, whatever the slot holds.
 * The checks are independent, so several effects can be added in one refresh, in the order they
 * are tested. Triggers that carry data are fetched so that their values can be passed to the new
 * component; for the others being present is enough.
 */
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/modules/slot_view_modules.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_board/slot_views/vfx/booster_vfx_components.h"
#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"
#include "merge_board/slot_views/vfx/lightning_vfx_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "platform/canvas/rect_transform.h"

namespace hollin {

void OverlayVfxModule::CreateComponents(MergeItem* /*item*/) {
  SlotViewVfxTriggersManager& triggers = Triggers();
  if (const auto* timeSkip = triggers.Get<TimeSkipVfxTrigger>()) {
    if (auto* vfx = AddComponentToResults<TimeSkipVfxComponent>()) vfx->startDelay = timeSkip->StartDelay();
  }
  if (triggers.Has<EnergyBoosterVfxTrigger>()) AddComponentToResults<EnergyBoosterVfxComponent>();
  if (triggers.Has<LightningVfxTrigger>()) AddComponentToResults<LightningVfxComponent>();
  if (triggers.Has<ElectricityBoosterVfxTrigger>()) AddComponentToResults<ElectricityBoosterVfxComponent>();
  if (const auto* streaks = triggers.Get<LightningStreaksVfxTrigger>()) {
    if (auto* vfx = AddComponentToResults<LightningStreaksVfxComponent>()) {
      // The streaks need both ends: this slot's item root and the targets stored in the trigger.
      vfx->Setup(slotView->ItemUiComponentsRoot(), streaks->Targets());
    }
  }
}

}  // namespace hollin
