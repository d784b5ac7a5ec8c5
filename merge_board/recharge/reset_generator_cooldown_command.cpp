/*
 * Reads both waits and their gem prices first, then completes one cooldown through the engine's
 * ActionCooldown sub-module and reports it. Recharge writes the new data straight into the item's
 * component and tells whether it differs from the old, and that answer decides whether anything is
 * tracked or counted. The engine is held by pointer and must outlive the command.
 */
#include "merge_board/recharge/reset_generator_cooldown_command.h"

#include <string>

#include "frame/hooks/frame_hooks.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "messaging/i_statistics_hook.h"

namespace hollin {

namespace {

// Completes the cooldown in `data`; true when it changed.
bool Recharge(MergeEngine& engine, const std::string& subModuleId, const std::string& definition,
              CooldownData& data) {
  const auto& cooldown = engine.SubModules().GetSubModuleInstance<ActionCooldown>(subModuleId, definition);
  // The copy is needed because the next line overwrites the component's data, which would leave
  // nothing to compare with.
  const CooldownData before = data;
  data = cooldown.Recharge(data, ModuleUtilities::NowUnixSeconds());
  return !(data == before);
}

// The cost is sent for ad rewards too, as the gem price of the skipped wait; watched_ad tells the
// two kinds apart.
void TrackSkip(const MergeItem& item, int cost, int64_t secondsLeft, bool isAdReward) {
  Hook<ITrackingHook>::Get().TrackEvent(ResetGeneratorCooldownCommand::EVENT,
                                        {{"amountspent", std::to_string(cost)},
                                         {"itemid", item.TemplateId()},
                                         {"purchasemode", "app"},
                                         {"currencytype", "hardcurrency"},
                                         {"remainingtime", std::to_string(secondsLeft)},
                                         {"watched_ad", isAdReward ? "1" : "0"}});
}

}  // namespace

void ResetGeneratorCooldownCommand::Execute() {
  MergeItemService* items = MergeItemService::TryGet();
  const auto* config = item_ ? dynamic_cast<const MergeItemConfig*>(item_->ItemConfig()) : nullptr;
  if (items == nullptr || config == nullptr) return;
  // All four values are taken before recharging because they describe the wait being ended: a tap
  // cooldown with 120 seconds left is tracked with a remainingtime of 120.
  const CooldownTime tap = items->GetGeneratorCooldownTime(*item_);
  const CooldownTime automatic = items->GetAutoGeneratorCooldownTime(*item_);
  const int tapCost = items->GetGeneratorCooldownSkipCost(*item_);
  const int autoCost = items->GetAutoGeneratorCooldownSkipCost(*item_);
  // A running tap cooldown settles the call. Both ways out of this branch return, so the automatic
  // cooldown keeps its time even when the recharge changes nothing.
  if (tap.secondsLeft > 0) {
    auto* generator = item_->GetComponent<GeneratorComponent>();
    changed_ = generator != nullptr && Recharge(*engine_, config->CooldownSubModuleId(),
                                                config->cooldownDefinition, generator->cooldownData);
    if (!changed_) return;
    TrackSkip(*item_, tapCost, tap.secondsLeft, isAdReward_);
    Hook<IStatisticsHook>::Get().Increment(TAP_STATISTIC, 1);
    return;
  }
  // Reached only when the tap cooldown has no seconds left.
  if (automatic.secondsLeft > 0) {
    auto* generator = item_->GetComponent<AutoGeneratorComponent>();
    changed_ =
        generator != nullptr && Recharge(*engine_, config->AutoGeneratorCooldownSubModuleId(),
                                         config->autoGeneratorCooldownDefinition, generator->cooldownData);
    if (!changed_) return;
    TrackSkip(*item_, autoCost, automatic.secondsLeft, isAdReward_);
    Hook<IStatisticsHook>::Get().Increment(AUTO_STATISTIC, 1);
  }
}

}  // namespace hollin
