// The modules of the merge chain.
#include <limits>

#include "merge_engine/configs/properties/item_charges_property.h"
#include "merge_engine/configs/transformer_config.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/merge_charges_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/transformer_module.h"

namespace hollin {
namespace {

bool CanPair(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  return dropped != nullptr && target != nullptr && dropped != target &&
         MergeItemExtensions::IsUsable(dropped) && MergeItemExtensions::IsUsable(target);
}

bool AllMet(const std::vector<TransformerRequirementData>& requirements) {
  for (const auto& requirement : requirements) {
    if (requirement.amount > 0) return false;
  }
  return true;
}

// The entry of the transformer's remaining items that the dropped item can feed, or -1.
int FedRequirement(const TransformerComponent& component, const ITransformerConfig& config,
                   const MergeItem& dropped) {
  const auto& needs = config.ItemRequirements();
  for (std::size_t i = 0; i < component.remainingRequiredItems.size(); ++i) {
    const auto& remaining = component.remainingRequiredItems[i];
    if (remaining.amount <= 0 || remaining.index < 0 || remaining.index >= static_cast<int>(needs.size()))
      continue;
    if (needs[remaining.index].id == dropped.TemplateId()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

bool MergeTwoModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  return CanPair(dropped, target) && dropped->Family() == target->Family() &&
         dropped->Tier() == target->Tier() &&
         engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() + 1) != nullptr;
}

std::shared_ptr<MergeResult> MergeTwoModule::Process(const MergeItemPtr& dropped,
                                                     const MergeItemPtr& target) {
  Inventory& inventory = engine_->GetInventory();
  InventorySlotPtr targetSlot = inventory.GetItemSlot(target);
  if (targetSlot == nullptr) return nullptr;
  ItemConfigPtr next = engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() + 1);
  return std::make_shared<MergeResult>(MergeResult::MergeState::Merged, dropped, target,
                                       engine_->ItemFactory().Create(next), inventory.GetItemSlot(dropped),
                                       std::move(targetSlot));
}

bool MergeChargesModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  return CanPair(dropped, target) && dropped->TemplateId() == target->TemplateId() &&
         dropped->HasComponent<ItemWithChargesComponent>() &&
         target->HasComponent<ItemWithChargesComponent>();
}

std::shared_ptr<MergeResult> MergeChargesModule::Process(const MergeItemPtr& dropped,
                                                         const MergeItemPtr& target) {
  Inventory& inventory = engine_->GetInventory();
  InventorySlotPtr targetSlot = inventory.GetItemSlot(target);
  if (targetSlot == nullptr) return nullptr;
  const auto* limit = target->ItemConfig()->GetCustomProperty<ItemChargesProperty>();
  const int64_t max = limit != nullptr ? limit->maxCharges : std::numeric_limits<int>::max();
  const int64_t have = target->GetComponent<ItemWithChargesComponent>()->chargesLeft;
  const int64_t add = dropped->GetComponent<ItemWithChargesComponent>()->chargesLeft;
  auto state = have >= max || have + add > max ? MergeChargesResult::ChargesMergingState::StackLimitReached
                                               : MergeChargesResult::ChargesMergingState::Merged;
  return std::make_shared<MergeChargesResult>(state, dropped, target, inventory.GetItemSlot(dropped),
                                              std::move(targetSlot));
}

bool TransformerModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  if (target == nullptr || !MergeItemExtensions::IsUsable(target)) return false;
  const auto* component = target->GetComponent<TransformerComponent>();
  const auto* config = dynamic_cast<const ITransformerConfig*>(target->ItemConfig());
  if (component == nullptr || config == nullptr) return false;
  if (dropped == nullptr) return true;
  return CanPair(dropped, target) && FedRequirement(*component, *config, *dropped) >= 0;
}

std::shared_ptr<MergeResult> TransformerModule::Process(const MergeItemPtr& dropped,
                                                        const MergeItemPtr& target) {
  using State = MergeResult::MergeState;
  using TransformerState = TransformerMergeResult::TransformerMergeState;
  Inventory& inventory = engine_->GetInventory();
  InventorySlotPtr targetSlot = inventory.GetItemSlot(target);
  if (targetSlot == nullptr) return nullptr;
  const auto& component = *target->GetComponent<TransformerComponent>();
  if (dropped == nullptr) {
    bool met = AllMet(component.remainingRequiredItems) && AllMet(component.remainingRequiredCurrency);
    return std::make_shared<TransformerMergeResult>(
        met ? State::Merged : State::None,
        met ? TransformerState::Transformed : TransformerState::HasRequirements, *engine_, nullptr, target,
        nullptr, std::move(targetSlot), -1);
  }
  // Feeding never transforms by itself: the player taps the fed transformer to transform it.
  int fed =
      FedRequirement(component, dynamic_cast<const ITransformerConfig&>(*target->ItemConfig()), *dropped);
  return std::make_shared<TransformerMergeResult>(State::Merged, TransformerState::HasRequirements, *engine_,
                                                  dropped, target, inventory.GetItemSlot(dropped),
                                                  std::move(targetSlot), fed);
}

}  // namespace hollin
