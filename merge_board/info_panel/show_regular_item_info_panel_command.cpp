/*
 * Fills the panel for a regular item: first the texts, then at most two buttons. One sells or
 * trashes the item, the others shorten a running cooldown. Whether the first was made and whether
 * a video can be offered decide if the cooldown gets a single Skip button, or Recharge with or
 * without Ads. The button actions look up the board when tapped and hold the item, not this
 * command.
 */
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"

#include <cmath>
#include <string>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/recharge/show_recharge_generator_options_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/canvas/text.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

// Binds an item to a board method for later use as a button action. The board is fetched at the
// tap, so a tap after the board has gone does nothing.
std::function<void()> OnBoardOperation(MergeItemPtr item,
                                       void (MergeSceneController::*operation)(const MergeItemPtr&)) {
  return [item = std::move(item), operation] {
    if (MergeSceneController* board = MergeSceneController::Get()) (board->*operation)(item);
  };
}

ShowRegularItemInfoPanelCommand::ShowRegularItemInfoPanelCommand(MergeItemPtr item, std::string title,
                                                                 std::string description)
    : item_(std::move(item)), title_(std::move(title)), description_(std::move(description)) {}

// The prefix is dropped when the cost is below 1: with the prefix "x", a cost of 12 reads "x12",
// while 0 gives the localized free text alone.
std::string ShowRegularItemInfoPanelCommand::CostLabel(const std::string& prefix, int cost) {
  if (cost < 1) return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(FREE_LABEL_KEY, {});
  return prefix + std::to_string(cost);
}

void ShowRegularItemInfoPanelCommand::Execute() {
  MergeSceneController* board = MergeSceneController::Get();
  MergeSceneView* view = board != nullptr ? board->View() : nullptr;
  ActionToolView* tool = view != nullptr ? view->actionToolView.get() : nullptr;
  if (tool == nullptr || item_ == nullptr) return;
  tool->Clear();
  tool->SetLabels(description_, title_);

  const auto* config = dynamic_cast<const MergeItemConfig*>(item_->ItemConfig());
  // Locked items, consumables and items without a MergeItemConfig keep their texts but get no
  // buttons.
  if (MergeItemExtensions::IsLocked(item_) || config == nullptr || !config->consumableType.empty()) return;
  MergeItemService* items = MergeItemService::TryGet();
  InventoryService* inventories = InventoryService::TryGet();
  if (items == nullptr) return;

  // True only if the button was really made, as registering can return null; the choice of
  // cooldown buttons below depends on it.
  bool sellShown = false;
  // Without the economy's prices nothing can be sold or trashed.
  if (Hook<IItemPricingService>::IsSet() && inventories != nullptr &&
      InventoryQueries::CanBeDisposed(*inventories, *items, *item_)) {
    const int price = Hook<IItemPricingService>::Get().GetItemSellCoinsPrice(config->tier, config->family);
    const auto dispose = OnBoardOperation(item_, &MergeSceneController::DisposeMergeItem);
    // Appended, not "+" + a temporary: GCC 12 warns falsely (-Wrestrict) on that in release builds.
    std::string gain = "+";
    gain += std::to_string(price);
    // A price of 5 gives a Sell button with "+5"; a price of 0 gives a Trash button without an
    // amount. Both run the same disposal.
    sellShown = price != 0
                    ? tool->RegisterNewActionButton(MergeInfoActionType::Sell, dispose, gain) != nullptr
                    : tool->RegisterNewActionButton(MergeInfoActionType::Trash, dispose, {}) != nullptr;
  }

  if (config->IsAnyIgnoringTimeSkip()) return;
  const int64_t secondsLeft = items->GetGenericCooldownTime(*item_).secondsLeft;
  const auto& costs = ConfigService::Get().Load<SkipGeneratorCooldownCostConfiguration>();
  // Below a whole second the recharge would find nothing left to skip.
  if (secondsLeft < 1 || static_cast<float>(secondsLeft) < costs.minDuration) return;
  const int cost = costs.GetGeneratorSkipCost(secondsLeft);
  // A video is offered only for a cost from 1 up to the limit: with a limit of 10, a cost of 10
  // qualifies, while 11 is too much and 0 is free anyway. Availability is asked last, only when
  // the cost fits.
  const bool videoPossible = cost > 0 && costs.maxCostSkippableWithAds >= cost &&
                             Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(
                                 RECHARGE_PLACEMENT) == AdAvailability::Available;

  // Beside a Sell or Trash button, Recharge and Ads would make three, so one Skip button opens a
  // choice instead.
  if (sellShown && videoPossible) {
    // Copied to a local so that the action captures the item and not this command, which may be a
    // temporary that is gone before the tap.
    const MergeItemPtr item = item_;
    tool->RegisterNewActionButton(MergeInfoActionType::Skip,
                                  [item] { ShowRechargeGeneratorOptionsCommand(item).Execute(); }, {});
    return;
  }

  ActionButton* recharge = tool->RegisterNewActionButton(
      MergeInfoActionType::Recharge,
      OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithCurrency), {});
  if (recharge != nullptr && recharge->buttonLabel) {
    // The label's text serves as the prefix and must be read before the first cost is written;
    // read later, it would already contain a cost and each update would add another.
    const std::string prefix = recharge->buttonLabel->text();
    // The animation can outlast the button, so each tick checks this pointer and the label before
    // writing.
    platform::Ptr<ActionButton> live(recharge);
    recharge->buttonLabel->set_text(CostLabel(prefix, cost));
    tool->Animate(
        [live, prefix](float remaining) {
          ActionButton* button = live.get();
          if (button == nullptr || !button->buttonLabel) return;
          // Rounded up, so a started second still counts: 59.2 left is priced as 60, and 0.4 as 1.
          const auto seconds = static_cast<int64_t>(std::ceil(remaining));
          button->buttonLabel->set_text(CostLabel(
              prefix,
              ConfigService::Get().Load<SkipGeneratorCooldownCostConfiguration>().GetGeneratorSkipCost(
                  seconds)));
        },
        static_cast<float>(secondsLeft));
  }
  // Reached with a possible video only when no Sell or Trash button was made, so Ads takes the
  // second place next to Recharge.
  if (videoPossible)
    tool->RegisterNewActionButton(
        MergeInfoActionType::Ads,
        OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithRewardedVideo), {});
}

}  // namespace hollin
