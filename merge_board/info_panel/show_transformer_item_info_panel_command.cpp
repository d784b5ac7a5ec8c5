/*
 * Fills the bottom panel for a transformer and carries out what its buttons do. Execute picks the
 * requirements worth a button and gives each a callback bound to a shared copy of the command and
 * to an index into the transformer component's remaining lists. A click checks that the
 * transformer is still on the grid noted at construction, lowers the remaining amount, and only
 * then runs the merge chain through RunTransformer. Tracking and Finish follow, in that order, and
 * Finish asks the board to refresh. The amounts live in the item's component, not in the command,
 * so copies of the command work on the same progress.
 */
#include "merge_board/info_panel/show_transformer_item_info_panel_command.h"

#include <utility>

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/transformer_config.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/results/merge_result.h"
#include "messaging/i_transformer_tracking_hook.h"
#include "messaging/tracking_meta_data.h"
#include "platform/async/awaiters.h"
#include "platform/async/task.h"
#include "ui/audio/audio_service.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

using ButtonState = TransformerActionButton::State;

// Null both for a missing item and for a config of another type, so one test covers the two.
const ITransformerConfig* TransformerConfigOf(const MergeItemPtr& item) {
  return item != nullptr ? dynamic_cast<const ITransformerConfig*>(item->ItemConfig()) : nullptr;
}

// Does nothing without a signal service or a grid, so callers may pass a lookup's result
// unchecked.
void Fire(const std::shared_ptr<MergeGrid>& grid) {
  SignalBusService* signals = SignalBusService::TryGet();
  if (signals != nullptr && grid != nullptr) signals->SignalBus().Fire(MergeGridUpdatedSignal{grid});
}

// The fold of a grid's updates sees this as the next frame's change, not as one more in this frame.
platform::async::Task<> FireOnNextFrame(std::weak_ptr<MergeGrid> grid) {
  // The coroutine holds the grid weakly across the wait. If the grid is gone by the next frame,
  // lock() gives null and Fire ignores it.
  co_await platform::async::NextFrame();
  Fire(grid.lock());
}

}  // namespace

ShowTransformerItemInfoPanelCommand::ShowTransformerItemInfoPanelCommand(MergeItemPtr item,
                                                                         InventorySlotPtr slot,
                                                                         MergeSlotView* slotView,
                                                                         std::string title,
                                                                         std::string description)
    : item_(std::move(item)),
      slot_(std::move(slot)),
      slotView_(slotView),
      title_(std::move(title)),
      description_(std::move(description)) {
  // Fixes the grid that is active now; later clicks look for the item there and not on whichever
  // grid is active by then. Without an inventory service grid_ stays null, OnItsBoard answers
  // false and the requirement buttons do nothing.
  if (InventoryService* inventories = InventoryService::TryGet()) grid_ = inventories->ActiveMergeGrid();
}

void ShowTransformerItemInfoPanelCommand::Execute() {
  // The methods called below dereference the transformer component and config without checks of
  // their own, so this guard has to stay ahead of them.
  if (!MergeItemExtensions::IsTransformer(item_) || MergeItemExtensions::IsBlocked(item_) ||
      TransformerConfigOf(item_) == nullptr) {
    return;
  }
  MergeSceneController* board = MergeSceneController::Get();
  MergeSceneView* view = board != nullptr ? board->View() : nullptr;
  ActionToolView* tool = view != nullptr ? view->actionToolView.get() : nullptr;
  // The old panel is cleared only once the tool is known to exist; a board without a view leaves
  // everything as it was.
  if (tool == nullptr) return;
  tool->Clear();
  tool->SetLabels(description_, title_);

  // The buttons outlive this command: they hold a copy.
  const auto self = std::make_shared<const ShowTransformerItemInfoPanelCommand>(*this);
  // The callbacks capture the entry number by value, because the Requirement belongs to a
  // temporary vector that is gone before a click comes.
  for (const Requirement& requirement : ChooseButtons()) {
    const std::size_t entry = requirement.entry;
    if (requirement.isCurrency) {
      AddCurrencyButton(*tool, entry, [self, entry] { self->PayCurrency(entry); });
    } else {
      AddItemButton(*tool, entry, [self, entry] { self->SupplyItems(entry); });
    }
  }
  AddSellButton(*tool);
}

// Two indexes meet here: the caller's entry selects a row of the component's remaining list, and
// that row's own index selects the config requirement. With 2 config requirements, index 1 is the
// last valid one; 2 or a negative index is logged and gives null. The config itself is
// dereferenced unchecked, which Execute's guard allows.
const TransformerRequirementConfigData* ShowTransformerItemInfoPanelCommand::RequirementOf(
    const TransformerRequirementData& data, bool isCurrency) const {
  const ITransformerConfig& config = *TransformerConfigOf(item_);
  const auto& requirements = isCurrency ? config.CurrencyRequirements() : config.ItemRequirements();
  if (data.index < 0 || static_cast<std::size_t>(data.index) >= requirements.size()) {
    Log::Error(INDEX_ERROR, data.index, requirements.size());
    return nullptr;
  }
  return &requirements[static_cast<std::size_t>(data.index)];
}

// Works in two steps: collect the requirements that can be shown, then hand out the places. Rows
// whose config requirement or item config can't be found are dropped here, and AddItemButton and
// AddCurrencyButton rely on that when they dereference the same lookups.
std::vector<ShowTransformerItemInfoPanelCommand::Requirement>
ShowTransformerItemInfoPanelCommand::ChooseButtons() const {
  const auto& component = *item_->GetComponent<TransformerComponent>();
  MergeItemService* items = MergeItemService::TryGet();
  struct Candidate {
    Requirement requirement;
    bool outstanding;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < component.remainingRequiredItems.size(); ++i) {
    const TransformerRequirementData& data = component.remainingRequiredItems[i];
    const TransformerRequirementConfigData* requirement = RequirementOf(data, false);
    if (requirement == nullptr) continue;
    if (items == nullptr || items->FindMergeItemConfigForTemplate(requirement->id) == nullptr) {
      Log::Error(std::string(MISSING_CONFIG_ERROR) + requirement->id);
      continue;
    }
    // The index stored is the position in the remaining list, not in candidates. The two drift
    // apart as soon as a row is skipped, and the click handlers need the former.
    candidates.push_back({{false, i}, data.amount >= 1});
  }
  for (std::size_t i = 0; i < component.remainingRequiredCurrency.size(); ++i) {
    const TransformerRequirementData& data = component.remainingRequiredCurrency[i];
    if (RequirementOf(data, true) == nullptr) continue;
    candidates.push_back({{true, i}, data.amount >= 1});
  }
  // Requirements still wanted take the places first, so a transformer can always be finished from here;
  // the chosen ones keep the list order, items before currencies.
  std::vector<bool> chosen(candidates.size(), false);
  int places = MAX_TRANSFORMER_BUTTON_COUNT;
  // The first pass serves wanted requirements, the second fills what is left with fulfilled ones.
  // With A done, B wanted, C done and D done, B is taken first, then A and C, and the buttons come
  // out as A, B, C. With A done and three others wanted, A gets no place.
  for (bool outstanding : {true, false}) {
    for (std::size_t i = 0; i < candidates.size() && places > 0; ++i) {
      if (candidates[i].outstanding != outstanding) continue;
      chosen[i] = true;
      --places;
    }
  }
  std::vector<Requirement> buttons;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (chosen[i]) buttons.push_back(candidates[i].requirement);
  }
  return buttons;
}

// The transformer itself is ruled out, so it can't be fed to itself when it asks for its own
// template. The null and empty tests must come first, since the later ones read the slot's item.
bool ShowTransformerItemInfoPanelCommand::IsUsableOf(const InventorySlotPtr& slot,
                                                     const std::string& templateId) const {
  return slot != nullptr && !slot->IsEmpty() && slot->Item() != item_ &&
         slot->Item()->TemplateId() == templateId && MergeItemExtensions::IsUsable(slot->Item());
}

void ShowTransformerItemInfoPanelCommand::AddItemButton(ActionToolView& tool, std::size_t entry,
                                                        std::function<void()> supply) const {
  // The entry came through ChooseButtons, so neither the requirement nor its item config is null
  // here.
  const TransformerRequirementData& data =
      item_->GetComponent<TransformerComponent>()->remainingRequiredItems[entry];
  const std::string& templateId = RequirementOf(data, false)->id;
  const MergeItemConfigPtr config = MergeItemService::Get().FindMergeItemConfigForTemplate(templateId);
  TransformerActionButton* button = tool.SpawnTransformerButton();
  if (button == nullptr) return;
  const std::string sprite = config->ItemSprite().name;
  // A fulfilled requirement keeps its picture but has no amount and no action.
  if (data.amount < 1) {
    button->Setup(sprite, {}, ButtonState::Completed, nullptr);
    return;
  }
  InventoryService* inventories = InventoryService::TryGet();
  // Asks for a single usable item, not the full amount: with 3 wanted and 1 on hand the button is
  // already available, and a click feeds that one and leaves 2 wanted.
  const bool anywhere = inventories != nullptr &&
                        (!SupplySlots(templateId, 1).empty() ||
                         InventoryQueries::GetUsableItemsAmountInMainGrids(*inventories, templateId) >= 1);
  // The callback is passed even in the Required state. A click that finds no matching slot feeds
  // nothing, and Finish returns early on the null result.
  button->Setup(sprite, std::to_string(data.amount),
                anywhere ? ButtonState::ActionAvailable : ButtonState::Required, std::move(supply));
}

void ShowTransformerItemInfoPanelCommand::AddCurrencyButton(ActionToolView& tool, std::size_t entry,
                                                            std::function<void()> pay) const {
  const TransformerRequirementData& data =
      item_->GetComponent<TransformerComponent>()->remainingRequiredCurrency[entry];
  const std::string& currency = RequirementOf(data, true)->id;
  CurrencyService* currencies = CurrencyService::TryGet();
  TransformerActionButton* button = tool.SpawnTransformerButton();
  if (button == nullptr) return;
  // Without a currency service the button still appears, with an empty icon name, and enough below
  // stays false.
  const std::string icon = currencies != nullptr ? currencies->GetRewardIcon(currency).name : std::string();
  if (data.amount < 1) {
    button->Setup(icon, {}, ButtonState::Completed, nullptr);
    return;
  }
  // A running tutorial makes the payment free. The same rule is applied again in PayCurrency at
  // the click, so the two must change together or the label and the charge would disagree.
  const int toPay = Hook<ITutorialHook>::Get().IsTutorialRunning() ? 0 : data.amount;
  // The balance is checked against toPay and not data.amount, so that a tutorial's free payment is
  // measured as zero.
  const bool enough = currencies != nullptr && currencies->IsEnough(currency, toPay);
  const std::string label = toPay < 1
                                ? Hook<ILocalizedTextProvider>::Get().GetLocalizedText(FREE_LABEL_KEY, {})
                                : std::to_string(data.amount);
  button->Setup(icon, label, enough ? ButtonState::ActionAvailable : ButtonState::ActionNotAvailable,
                std::move(pay));
}

void ShowTransformerItemInfoPanelCommand::AddSellButton(ActionToolView& tool) const {
  // Without the economy's prices nothing can be sold.
  MergeItemService* items = MergeItemService::TryGet();
  InventoryService* inventories = InventoryService::TryGet();
  const IItemConfig* config = item_->ItemConfig();
  // The null tests stand before CanBeDisposed because that call dereferences both services.
  if (MergeItemExtensions::IsLocked(item_) || !Hook<IItemPricingService>::IsSet() || items == nullptr ||
      inventories == nullptr || config == nullptr ||
      !InventoryQueries::CanBeDisposed(*inventories, *items, *item_)) {
    return;
  }
  const int price = Hook<IItemPricingService>::Get().GetItemSellCoinsPrice(config->Tier(), config->Family());
  // A transformer worth nothing gets no button at all here.
  if (price <= 0) return;
  tool.RegisterNewActionButton(MergeInfoActionType::Sell,
                               OnBoardOperation(item_, &MergeSceneController::DisposeMergeItem),
                               std::to_string(price));
}

// Looks the item up anew at each call, so a transformer that was sold or moved off the grid since
// the panel was built turns its requirement buttons into no-ops.
bool ShowTransformerItemInfoPanelCommand::OnItsBoard() const {
  return grid_ != nullptr && grid_->GetInventory().GetItemSlot(item_) != nullptr;
}

// Gathers slots without changing them. With amount 3, two matches on the event board and four in
// the main inventories, it returns the two event slots and then the first main one. Fewer matches
// than the amount give a shorter list, which callers must accept.
std::vector<InventorySlotPtr> ShowTransformerItemInfoPanelCommand::SupplySlots(const std::string& templateId,
                                                                               int amount) const {
  std::vector<InventorySlotPtr> slots;
  InventoryService* inventories = InventoryService::TryGet();
  if (inventories == nullptr || amount < 1) return slots;
  // The cap is tested before the item, so once the list is full the remaining slots are passed
  // over without being examined.
  auto take = [&](const InventorySlotPtr& slot) {
    if (static_cast<int>(slots.size()) < amount && IsUsableOf(slot, templateId)) slots.push_back(slot);
  };
  if (inventories->IsEventGridActive()) {
    // Inactive slots of the event board are skipped here; the main inventories' slots below go
    // through without that test.
    for (const InventorySlotPtr& slot : inventories->ActiveMergeGrid()->GetInventory().Slots()) {
      if (slot->isActive) take(slot);
    }
  }
  for (const InventorySlotPtr& slot : inventories->MainInventoriesSlots()) take(slot);
  return slots;
}

// Everything is checked again, because the panel may be older than the current state of the item.
// The slot list is fixed before the loop and is at most data.amount long, so the amount can't fall
// below zero through this loop.
void ShowTransformerItemInfoPanelCommand::SupplyItems(std::size_t entry) const {
  auto* component = item_->GetComponent<TransformerComponent>();
  if (component == nullptr || entry >= component->remainingRequiredItems.size() || !OnItsBoard()) return;
  TransformerRequirementData& data = component->remainingRequiredItems[entry];
  if (data.amount < 1) return;
  const TransformerRequirementConfigData* requirement = RequirementOf(data, false);
  if (requirement == nullptr) return;
  // A copy of the id, which is used both in the loop and by the tracking call after the merge
  // chain has run.
  const std::string templateId = requirement->id;

  std::shared_ptr<TransformerMergeResult> last;
  int fed = 0;
  for (const InventorySlotPtr& slot : SupplySlots(templateId, data.amount)) {
    // The item leaves its slot and the amount drops before the chain runs, so the chain sees this
    // unit as already delivered. With 3 wanted and 2 found, it runs at 2 and then at 1 remaining,
    // and the requirement stays open.
    slot->Clear();
    data.DecreaseAmount(1);
    last = RunTransformer();
    ++fed;
    if (TrackingMetaData* tracking = TrackingMetaData::Current()) ++tracking->MergesDone;
  }
  // One tracking call covers the whole click: it carries the last run's result and the number fed,
  // while MergesDone above rises once per item.
  Hook<ITransformerTrackingHook>::Get().TrackTransformerActivity(last.get(), item_, templateId, {}, fed);
  Finish(last);

  InventoryService* inventories = InventoryService::TryGet();
  if (inventories == nullptr) return;
  // Supplies may have come from any of these grids, so each gets an update even if none of its
  // slots were used. Fire skips a grid that is null.
  Fire(inventories->GetMainMergeGrid());
  Fire(inventories->GetExtraInventoryMergeGrid());
  if (inventories->IsEventGridActive()) Fire(inventories->ActiveMergeGrid());
  FireOnNextFrame(inventories->ActiveMergeGrid()).Forget();
}

// Only starts the payment; the requirement is left untouched here and is closed in CurrencyPaid
// once the deduction calls back.
void ShowTransformerItemInfoPanelCommand::PayCurrency(std::size_t entry) const {
  auto* component = item_->GetComponent<TransformerComponent>();
  CurrencyService* currencies = CurrencyService::TryGet();
  if (component == nullptr || currencies == nullptr || entry >= component->remainingRequiredCurrency.size() ||
      !OnItsBoard()) {
    return;
  }
  const TransformerRequirementData& data = component->remainingRequiredCurrency[entry];
  if (data.amount < 1) return;
  const TransformerRequirementConfigData* requirement = RequirementOf(data, true);
  if (requirement == nullptr) return;
  const int toPay = Hook<ITutorialHook>::Get().IsTutorialRunning() ? 0 : data.amount;
  CurrencyDeductOptions options;
  // The payment may wait for a confirmation: the answer finds the transformer again.
  options.confirmCallback = [self = std::make_shared<const ShowTransformerItemInfoPanelCommand>(*this), entry,
                             currency = requirement->id,
                             toPay] { self->CurrencyPaid(entry, currency, toPay); };
  currencies->TryDeduct(requirement->id, toPay, CURRENCY_ACTION, std::move(options));
}

void ShowTransformerItemInfoPanelCommand::CurrencyPaid(std::size_t entry, const std::string& currency,
                                                       int paid) const {
  auto* component = item_->GetComponent<TransformerComponent>();
  // Time may have passed since the click, so the component, entry and board are checked once more
  // before anything is changed.
  if (component == nullptr || entry >= component->remainingRequiredCurrency.size() || !OnItsBoard()) return;
  // A currency requirement is met in one go: the remaining amount becomes 0 even when a tutorial
  // brought the price paid down to 0. This has to come before RunTransformer, which would
  // otherwise see it as still owed.
  component->remainingRequiredCurrency[entry].amount = 0;
  const std::shared_ptr<TransformerMergeResult> result = RunTransformer();
  Hook<ITransformerTrackingHook>::Get().TrackTransformerActivity(result.get(), item_, {}, currency, paid);
  Finish(result);
}

std::shared_ptr<TransformerMergeResult> ShowTransformerItemInfoPanelCommand::RunTransformer() const {
  using State = MergeResult::MergeState;
  using TransformerState = TransformerMergeResult::TransformerMergeState;
  // The slot is found before processing and kept, since the fallback result and the board's
  // HandleMerge both need it. Null is returned when the item is no longer on the grid.
  const InventorySlotPtr slot = grid_ != nullptr ? grid_->GetInventory().GetItemSlot(item_) : nullptr;
  if (slot == nullptr) return nullptr;
  auto result = std::dynamic_pointer_cast<TransformerMergeResult>(
      grid_->MergeProcessorCollection().Process(nullptr, item_));
  if (result == nullptr) {
    // A stand-alone invalid result lets the tracking call receive an object instead of null, while
    // Finish still stops on its Invalid transformer state.
    return std::make_shared<TransformerMergeResult>(State::Invalid, TransformerState::Invalid,
                                                    grid_->GetMergeEngine(), nullptr, item_, nullptr, slot,
                                                    -1);
  }
  // Only a Merged result is applied and passed to the board; one in another state is returned as
  // it is. Apply runs first, so HandleMerge gets a result that has already taken effect.
  if (result->State() == State::Merged) {
    result->Apply();
    if (MergeSceneController* board = MergeSceneController::Get()) board->HandleMerge(result, slot);
  }
  return result;
}

void ShowTransformerItemInfoPanelCommand::Finish(
    const std::shared_ptr<TransformerMergeResult>& result) const {
  // Null or invalid means nothing happened on the board, so there are no effects, no sound and no
  // refresh.
  if (result == nullptr ||
      result->TransformerState() == TransformerMergeResult::TransformerMergeState::Invalid)
    return;
  if (MergeSlotView* view = slotView_.get()) {
    view->TriggerVfx<ItemMergedVfxTrigger>();
    view->TriggerVfx<ItemPunchScaleVfxTrigger>();
  }
  AudioService* audio = AudioService::TryGet();
  // The sound needs a result item; a result without one still shows the effects and refreshes the
  // board.
  if (audio != nullptr && result->ResultItem() != nullptr) audio->PlayItemMergeSound(result.get());
  if (MergeSceneController* board = MergeSceneController::Get()) board->Refresh();
}

}  // namespace hollin
