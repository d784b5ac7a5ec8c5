/*
 * Execute validates before it touches the screen: the item must carry a transformer component and
 * a config that is both an ITransformerConfig and a MergeItemConfig. Only then are the old cells
 * cleared, the texts set, the unrelated sections hidden and the new cells appended. The component
 * says what is still owed as index and amount pairs; the config's requirement lists turn each
 * index into an id. Services are fetched with TryGet during the run, so a missing one reduces what
 * is shown instead of stopping the command.
 */
#include "merge_board/item_info/populate_transformer_item_info_command.h"

#include <string>
#include <utility>

#include "economy/currency/currency_service.h"
#include "frame/log/log.h"
#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/transformer_component.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/strings.h"
#include "ui/localization/loca_key_override_custom_property.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

// Without a localization service the key itself becomes the label's text, so the screen shows the
// raw key instead of nothing.
std::string Text(std::string_view key) {
  LocalizationService* localization = LocalizationService::TryGet();
  return localization != nullptr ? localization->GetLocalizedText(key) : std::string(key);
}

}  // namespace

PopulateTransformerItemInfoCommand::PopulateTransformerItemInfoCommand(MergeItemPtr item, ItemInfoView* view)
    : item_(std::move(item)), view_(view) {
  // The lookup happens once, at construction. A screen that loads later is not picked up, and
  // view_ may stay null, which Execute handles. The pointer is not owned, so the view must outlive
  // this command.
  if (view_ == nullptr) {
    if (ItemInfoSceneController* controller = ItemInfoSceneController::Get()) view_ = controller->View();
  }
}

void PopulateTransformerItemInfoCommand::Execute() {
  const auto* component = item_ ? item_->GetComponent<TransformerComponent>() : nullptr;
  const IItemConfig* itemConfig = item_ ? item_->ItemConfig() : nullptr;
  // A dynamic_cast of a null pointer gives null, so a missing item, a missing config and a config
  // of another kind all end in the same error branch.
  const auto* transformer = dynamic_cast<const ITransformerConfig*>(itemConfig);
  if (component == nullptr || transformer == nullptr) {
    Log::Error("Trying to show info for an item that is not transformer: " +
               (item_ ? item_->TemplateId() : "") + "!");
    return;
  }
  const auto* config = dynamic_cast<const MergeItemConfig*>(itemConfig);
  if (config == nullptr) {
    Log::Error("ItemConfig is not MergeItemConfig: " + item_->TemplateId() + "!");
    return;
  }
  // Tested after the config checks, so an unsuitable item is logged even when there is no screen
  // to fill.
  if (view_ == nullptr) return;
  view_->ClearCells();

  const auto* keys = config->GetCustomProperty<LocaKeyOverrideCustomProperty>();
  // A title override made only of whitespace counts as absent, and the config id then serves as
  // the localization key.
  const bool titleOverride = keys != nullptr && !platform::IsNullOrWhiteSpace(keys->titleKeyOverride);
  if (view_->titleLabel)
    view_->titleLabel->set_text(Text(titleOverride ? keys->titleKeyOverride : config->id));
  // An override key wins over the locked slot text, which wins over this generic one.
  std::string description = "transformer_info_popup_generic_desc";
  if (keys != nullptr && !platform::IsNullOrWhiteSpace(keys->descKeyOverride)) {
    description = keys->descKeyOverride;
  } else if (config->isLockedInventorySlot) {
    description = "inventory_locked_slot_desc";
  }
  if (view_->itemDescriptionLabel) view_->itemDescriptionLabel->set_text(Text(description));
  if (view_->itemDescriptionContainer) view_->itemDescriptionContainer->SetActive(true);
  if (view_->outputParent) view_->outputParent->SetActive(false);
  if (view_->sourceParent) view_->sourceParent->SetActive(false);
  if (view_->completeCollectionContainer) view_->completeCollectionContainer->SetActive(false);

  // Reset comes before the setters, so that what it clears cannot be the new sprite or amount.
  // Without a container, or when no cell can be created, the requirement is dropped silently.
  const auto addCell = [this](const std::string& sprite, int amount) {
    if (!view_->chainContainer) return;
    ChainInfoItemView* cell = view_->CreateCell(*view_->chainContainer);
    if (cell == nullptr) return;
    cell->Reset();
    cell->SetItemSprite(sprite);
    cell->SetAmountLabel(amount);
  };
  // The index is tested for being negative before it is cast to an unsigned type. With two
  // requirements, 0 and 1 pass, while 2 and -1 are logged and refused.
  const auto indexInRange = [](const TransformerRequirementData& entry, std::size_t count) {
    if (entry.index >= 0 && static_cast<std::size_t>(entry.index) < count) return true;
    Log::Error("Transformer config has less requirements than data index: {0}, config requirement count: {1}",
               entry.index, count);
    return false;
  };

  MergeItemService* items = MergeItemService::TryGet();
  for (const TransformerRequirementData& entry : component->remainingRequiredItems) {
    // The amount is tested first, so a requirement already met is skipped without its index being
    // checked or logged.
    if (entry.amount <= 0 || !indexInRange(entry, transformer->ItemRequirements().size())) continue;
    const std::string& id = transformer->ItemRequirements()[static_cast<std::size_t>(entry.index)].id;
    // With no item service the config stays null, so each outstanding item requirement is logged
    // and gets no cell.
    MergeItemConfigPtr required = items != nullptr ? items->FindMergeItemConfigForTemplate(id) : nullptr;
    if (required == nullptr) {
      Log::Error("Item config not found for transformer requirement: " + id);
      continue;
    }
    addCell(required->ItemSprite().name, entry.amount);
  }
  CurrencyService* currencies = CurrencyService::TryGet();
  for (const TransformerRequirementData& entry : component->remainingRequiredCurrency) {
    if (entry.amount <= 0 || !indexInRange(entry, transformer->CurrencyRequirements().size())) continue;
    const std::string& id = transformer->CurrencyRequirements()[static_cast<std::size_t>(entry.index)].id;
    // Other currencies get no cell and no log entry.
    if (id != "HardCurrency" && id != "SoftCurrency") continue;
    // Unlike an item without a config, a currency still gets its cell when the service is missing:
    // the amount is shown and the sprite name is empty.
    addCell(currencies != nullptr ? currencies->GetIcon(id).name : std::string(), entry.amount);
  }
  // Runs once, after the last cell is added, so that the new texts and cells are laid out now and
  // not at the next regular canvas pass.
  platform::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace hollin
