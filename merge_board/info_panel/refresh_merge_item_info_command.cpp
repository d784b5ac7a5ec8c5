/*
 * Picks the panel for the selected slot and fills it, or passes the item to the command that does.
 * Execute first resets the info button and the tool view, then looks up the item now in the
 * remembered slot and branches on ChoosePanel. If there is no item to show, it offers the undo of
 * a disposal, and failing that sets the empty state. The label helpers are static and need no
 * command object.
 */
#include "merge_board/info_panel/refresh_merge_item_info_command.h"

#include <memory>

#include "frame/hooks/frame_hooks.h"
#include "liveops/i_milestone_info_panel_hook.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"
#include "merge_board/info_panel/show_transformer_item_info_panel_command.h"
#include "merge_board/info_panel/show_waiting_item_info_panel_commands.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/tiers/discovery_rewards_availability.h"
#include "merge_board/tiers/family_discovery_rewards_config.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/strings.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {

namespace {

constexpr int TIER_NOTE_SCALE_PERCENT = 90;

std::string Localized(const std::string& key, const std::vector<std::string>& values = {}) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

}  // namespace

RefreshMergeItemInfoCommand::RefreshMergeItemInfoCommand() {
  if (MergeSceneController* board = MergeSceneController::Get()) selected_ = board->SelectedMergeSlotView();
}

// The first two tests read the config and are skipped without one; the others ask the item itself.
// Order decides overlaps: a consumable-charged generator inside a bubble gets its progress panel,
// not the bubble panel.
MergeItemInfoPanel RefreshMergeItemInfoCommand::ChoosePanel(const MergeItem& item) {
  const IItemConfig* config = item.ItemConfig();
  if (config != nullptr && Hook<IMilestoneInfoPanelHook>::Get().IsMilestoneItem(*config))
    return MergeItemInfoPanel::MilestoneActivityGenerator;
  if (config != nullptr && config->GetCustomProperty<ConsumableChargedGeneratorProperty>() != nullptr)
    return MergeItemInfoPanel::ConsumableChargedGenerator;
  if (MergeItemExtensions::IsInBubble(&item)) return MergeItemInfoPanel::ItemInBubble;
  if (MergeItemExtensions::IsTimeLocked(&item)) return MergeItemInfoPanel::TimeLockedItem;
  if (MergeItemExtensions::IsTransformer(&item)) return MergeItemInfoPanel::Transformer;
  return MergeItemInfoPanel::RegularItem;
}

void RefreshMergeItemInfoCommand::Execute() {
  MergeSceneController* board = MergeSceneController::Get();
  if (board == nullptr) return;
  MergeSceneView* view = board->View();
  ActionToolView* tool = view != nullptr ? view->actionToolView.get() : nullptr;
  // Switched off before the selection is examined, so each path that finds no item to show leaves
  // it off.
  if (view != nullptr) view->ToggleInfoButton(false, false);
  if (tool != nullptr) tool->Clear();

  if (MergeSlotView* selected = selected_.get()) {
    // The slot view dates from the command's creation, but its item is read now. If the item was
    // moved or merged in between, the panel shows what the slot holds at this moment.
    const InventorySlotPtr slot = board->GetSlotForSlotView(selected);
    const MergeItemPtr item = slot != nullptr ? slot->Item() : nullptr;
    // An empty or blocked slot falls through to the undo and empty states below, just as if
    // nothing were selected.
    if (item != nullptr && !MergeItemExtensions::IsBlocked(item)) {
      if (view != nullptr) view->ToggleInfoButton(true, IsDiscoveryRewardsAvailable(*item));
      // Checked only after the info button was set, since that button belongs to the scene view
      // and works without the tool view.
      if (tool == nullptr) return;
      // Each case returns, so the code after this block runs only when there was no item to show.
      // A new panel kind needs its own case with a return, or its panel would be overwritten by
      // the undo or empty state.
      switch (ChoosePanel(*item)) {
        case MergeItemInfoPanel::MilestoneActivityGenerator:
          tool->SetState(ActionToolView::State::MilestoneActivityGenerator);
          if (platform::GameObject* panel = tool->milestoneActivityGeneratorView.get())
            Hook<IMilestoneInfoPanelHook>::Get().Configure(*panel, item);
          return;
        case MergeItemInfoPanel::ConsumableChargedGenerator:
          tool->SetState(ActionToolView::State::ConsumableChargedGenerator);
          // Configured after the state change: if enabling the panel made it follow the previous
          // item's tracker, this call swaps it for the new one.
          if (ConsumableChargedGeneratorInfoPanelView* panel = tool->consumableChargedGeneratorView.get())
            panel->Configure(item);
          return;
        case MergeItemInfoPanel::RegularItem: {
          const MergeItemInfoLabels labels = GetItemInfoLabels(*item);
          ShowRegularItemInfoPanelCommand(item, labels.title, labels.description).Execute();
          return;
        }
        case MergeItemInfoPanel::ItemInBubble:
          ShowItemInBubbleInfoPanelCommand(item).Execute();
          return;
        case MergeItemInfoPanel::TimeLockedItem:
          ShowTimeLockedItemInfoPanelCommand(item).Execute();
          return;
        case MergeItemInfoPanel::Transformer: {
          const MergeItemInfoLabels labels = GetItemInfoLabels(*item);
          ShowTransformerItemInfoPanelCommand(item, slot, selected, labels.title, labels.description)
              .Execute();
          return;
        }
      }
    }
  }
  if (tool == nullptr) return;
  // With nothing selected the undo of the last sale or trash shows here.
  const UndoService* undo = UndoService::TryGet();
  // Only a disposal that is next in line counts; when another kind of action would be undone
  // first, the empty state is shown.
  if (undo != nullptr && undo->IsNextUndo<UndoDisposeItemAction>()) {
    // SetLabels takes the description first and the title second.
    tool->SetLabels(Localized(UNDO_DESCRIPTION_KEY), Localized(UNDO_TITLE_KEY));
    if (const std::optional<platform::SpriteReference> icon = undo->GetNextUndoIcon())
      tool->SetIcon(icon->name);
    tool->RegisterNewActionButton(MergeInfoActionType::Undo,
                                  [] {
                                    // The board is looked up when the button is tapped, because
                                    // the screen may be gone by then.
                                    if (MergeSceneController* controller = MergeSceneController::Get())
                                      controller->UndoDisposeItem();
                                  },
                                  {});
    return;
  }
  tool->SetState(ActionToolView::State::EmptySlot);
}

// Without the item service or a config for the template, the title falls back to the template id's
// text with the level, and the description stays empty.
MergeItemInfoLabels RefreshMergeItemInfoCommand::GetItemInfoLabels(const MergeItem& item) {
  MergeItemService* items = MergeItemService::TryGet();
  const MergeItemConfigPtr config =
      items != nullptr ? items->FindMergeItemConfigForTemplate(item.TemplateId()) : nullptr;
  if (config == nullptr) return {GetLocaWithAppendedItemTier(item.TemplateId(), item), {}};
  return {GetItemTitle(item, *config), items->GetItemDescription(*config)};
}

// Chooses the key in a fixed order: title override, consumable type, transformer, template id. A
// consumable of type "Coins" uses "generic_coins", so all consumables of one type share a title
// and differ by the level note.
std::string RefreshMergeItemInfoCommand::GetItemTitle(const MergeItem& item, const MergeItemConfig& config) {
  std::string key;
  const auto* overrides = config.GetCustomProperty<LocaKeyOverrideCustomProperty>();
  if (overrides != nullptr && !overrides->titleKeyOverride.empty()) {
    key = overrides->titleKeyOverride;
  } else if (item.HasComponent<ConsumableComponent>()) {
    key = CONSUMABLE_TITLE_PREFIX + platform::ToLowerInvariant(config.consumableType);
  } else if (MergeItemExtensions::IsTransformer(&item)) {
    // Returns at once, so a transformer's title has no level note; one with a title override took
    // the first branch and does get it.
    return Localized(item.TemplateId());
  } else {
    key = item.TemplateId();
  }
  return GetLocaWithAppendedItemTier(key, item);
}

std::string RefreshMergeItemInfoCommand::GetLocaWithAppendedItemTier(const std::string& key,
                                                                     const MergeItem& item) {
  // Tiers count from zero and levels from one: Tier() 2 is shown as level 3.
  const std::string level = Localized(TIER_NOTE_KEY, {std::to_string(item.Tier() + 1)});
  // The note wraps as a whole: "(Lv." never ends a line with "3)" on the next.
  return Localized(key) + " " +
         UiViewHelper::SetNoBreak(UiViewHelper::SetRelativeScale("(" + level + ")", TIER_NOTE_SCALE_PERCENT));
}

bool RefreshMergeItemInfoCommand::IsDiscoveryRewardsAvailable(const MergeItem& item) {
  MergeItemService* items = MergeItemService::TryGet();
  MergeItemTierService* tiers = MergeItemTierService::TryGet();
  const auto* rewards = platform::ConfigsCollection::Get().GetConfig<FamilyDiscoveryRewardsConfig>();
  if (items == nullptr || tiers == nullptr || rewards == nullptr) return false;
  // The qualifier is needed: inside the class the plain name finds this one-argument member, which
  // hides the free function with four.
  return hollin::IsDiscoveryRewardsAvailable(item, *items, *tiers, *rewards);
}

void QueueMergeItemInfoRefresh() {
  MergeSceneController* board = MergeSceneController::Get();
  if (board == nullptr) return;
  board->GetCommandQueue().Add(std::make_shared<RefreshMergeItemInfoCommand>());
  // Starts the queue without waiting for it, so the panel may still show the old content when this
  // returns.
  board->GetCommandQueue().Execute().Forget();
}

}  // namespace hollin
