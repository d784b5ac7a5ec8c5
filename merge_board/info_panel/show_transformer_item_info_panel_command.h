#pragma once
// The bottom info panel for a selected transformer: one button per requirement, at most three, then a
// Sell button when the transformer may go for coins.
//
// An item requirement's button feeds every usable matching item it may take at once (the event board
// on screen first, then the main board, then the stash, in slot order); a currency requirement's button
// pays the amount (nothing while a tutorial runs). After each feeding or payment the board's merge chain
// runs on the transformer, which transforms it once every requirement is met. Requirements still wanted
// take the three places before fulfilled ones, so a requirement that can only be paid here always shows.
//
// The buttons find the transformer on the board again when clicked; the panel is rebuilt by the board's
// refresh that follows every feeding.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/commands/a_sync_command.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/ptr.h"

namespace hollin {

class ActionToolView;
class MergeGrid;
class MergeSlotView;
class TransformerMergeResult;
struct TransformerRequirementConfigData;
struct TransformerRequirementData;

class ShowTransformerItemInfoPanelCommand final : public ASyncCommand {
 public:
  static constexpr int MAX_TRANSFORMER_BUTTON_COUNT = 3;
  static constexpr const char* CURRENCY_ACTION = "extrainventorytransformer";
  static constexpr const char* FREE_LABEL_KEY = "shop_free_button_label";
  static constexpr const char* INDEX_ERROR =
      "Transformer config has less requirements than data index: {0}, config requirement count: {1}";
  static constexpr const char* MISSING_CONFIG_ERROR = "Item config not found for transformer requirement: ";

  ShowTransformerItemInfoPanelCommand(MergeItemPtr item, InventorySlotPtr slot, MergeSlotView* slotView,
                                      std::string title, std::string description);
  void Execute() override;

  // Feeds the item requirement at `entry` of the transformer's remaining items; what its button runs.
  void SupplyItems(std::size_t entry) const;
  // Pays the currency requirement at `entry` of the remaining currencies; what its button runs.
  void PayCurrency(std::size_t entry) const;

 private:
  struct Requirement {
    bool isCurrency;
    std::size_t entry;
  };
  // The requirements that get a button, in the panel's order.
  std::vector<Requirement> ChooseButtons() const;
  void AddItemButton(ActionToolView& tool, std::size_t entry, std::function<void()> supply) const;
  void AddCurrencyButton(ActionToolView& tool, std::size_t entry, std::function<void()> pay) const;
  void AddSellButton(ActionToolView& tool) const;
  void CurrencyPaid(std::size_t entry, const std::string& currency, int paid) const;
  // The transformer's config requirement that the entry points at; null (logged) past the list's end.
  const TransformerRequirementConfigData* RequirementOf(const TransformerRequirementData& data,
                                                        bool isCurrency) const;
  bool OnItsBoard() const;
  bool IsUsableOf(const InventorySlotPtr& slot, const std::string& templateId) const;
  // The slots the supply of `templateId` would take from, in their order, at most `amount`.
  std::vector<InventorySlotPtr> SupplySlots(const std::string& templateId, int amount) const;
  // Runs the merge chain on the transformer with nothing dropped; an invalid result for another type.
  std::shared_ptr<TransformerMergeResult> RunTransformer() const;
  void Finish(const std::shared_ptr<TransformerMergeResult>& result) const;

  MergeItemPtr item_;
  InventorySlotPtr slot_;
  platform::Ptr<MergeSlotView> slotView_;
  std::string title_;
  std::string description_;
  std::shared_ptr<MergeGrid> grid_;
};

}  // namespace hollin
