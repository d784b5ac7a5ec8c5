/*
 * Adds a target component to the slot for each role its item has, milestone or charged generator;
 * an item with both roles gets two. Setup runs before the toast and sound calls because it clears
 * the hit sound.
 */
#include "economy/doobering/doobering_targets_module.h"

#include "economy/doobering/doobering_target_component.h"
#include "frame/hooks/frame_hooks.h"
#include "liveops/i_milestone_doober_target_hook.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/merge_item.h"
#include "ui/audio/sound_names.h"

namespace hollin {

void DooberingTargetsModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || item->ItemConfig() == nullptr || slotView == nullptr) return;
  const IItemConfig& config = *item->ItemConfig();

  const MilestoneDooberTarget milestone = Hook<IMilestoneDooberTargetHook>::Get().DooberTargetFor(config);
  if (milestone.isMilestoneItem) {
    // The component is added for a milestone item even without rules, but Setup is then skipped,
    // so it is not announced by this path.
    if (auto* target = AddComponentToResults<DooberingTargetComponent>();
        target != nullptr && milestone.hasMilestoneRules) {
      target->Setup(MILESTONE_TARGET_GROUP_ID, milestone.dooberTargetUid, *slotView);
      target->ShowEndDooberingAmountToaster();
      target->SetDooberHitSound(milestone.currencyDooberEntityReached,
                                milestone.currencyDooberEntityReachedDelay);
    }
  }

  if (const auto* charged = config.GetCustomProperty<ConsumableChargedGeneratorProperty>()) {
    auto* target = AddComponentToResults<DooberingTargetComponent>();
    if (target == nullptr) return;
    target->Setup(CHARGED_GENERATOR_TARGET_GROUP_ID, charged->consumableId, *slotView);
    target->ShowEndDooberingAmountToaster();
    // A name that is no sound is logged once and leaves the target silent.
    const Sound sound = SoundFromName(charged->hitSoundId, config.TemplateId(), "hitSoundId");
    // Setup has already set the sound to none, so skipping this call is enough to keep the target
    // silent.
    if (sound != Sound::none) target->SetDooberHitSound(sound, charged->dooberHitDelay);
  }
}

}  // namespace hollin
