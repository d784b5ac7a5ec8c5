// The modules of the merge chain.
#include <limits>

#include "frame/log/log.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/item_charges_property.h"
#include "merge_engine/configs/transformer_config.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/modules/merge_charges_module.h"
#include "merge_engine/modules/merge_two_cross_family_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/transformer_module.h"
#include "platform/engine/text/strings.h"

namespace hollin {
namespace {

// Stricter than CanPairOntoTwin, because the target must be usable as well. Charge stacking and
// transformer feeding go through this test.
bool CanPair(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  // The null tests run first because the later checks work on the items themselves. The pointer
  // comparison keeps an item from pairing with itself.
  return dropped != nullptr && target != nullptr && dropped != target &&
         MergeItemExtensions::IsUsable(dropped) && MergeItemExtensions::IsUsable(target);
}

// Two equal items merge even onto a locked twin (that is how a locked item is opened); the target must
// still be free of blocks, time locks and bubbles, and the dropped item usable.
bool CanPairOntoTwin(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  return dropped != nullptr && target != nullptr && dropped != target &&
         MergeItemExtensions::IsUsable(dropped) && !MergeItemExtensions::IsBlocked(target) &&
         !MergeItemExtensions::IsTimeLocked(target) && !MergeItemExtensions::IsInBubble(target);
}

// Equality means family and tier, not template id. CanPairOntoTwin has to come first, as it rules
// out the null pointers that the later calls would dereference.
bool AreEqual(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  return CanPairOntoTwin(dropped, target) && dropped->Family() == target->Family() &&
         dropped->Tier() == target->Tier();
}

// The cross-family merge id the item's config names, or null (blank, or not an item config).
const std::string* CrossFamilyMergeId(const MergeItem& item) {
  const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
  if (config == nullptr || platform::IsNullOrWhiteSpace(config->crossFamilyMergeId)) return nullptr;
  // The pointer leads into the config itself, so it must not be kept longer than that config. The
  // callers here use it at once.
  return &config->crossFamilyMergeId;
}

// What a pair of this item makes instead of the next tier; null without a cross id or for an unknown one.
ItemConfigPtr CrossFamilyResult(MergeEngine& engine, const MergeItem& item) {
  const std::string* id = CrossFamilyMergeId(item);
  return id != nullptr ? engine.ItemFactory().FindConfigForTemplate(*id) : nullptr;
}

// Amounts count what is still missing, so 0 or less is met. An empty list is met too, which lets a
// transformer without currency needs pass on its items alone.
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
    // Skips an entry that needs nothing more, and one whose index lies outside the config's list,
    // which would otherwise be read past its end. With two configured requirements, index 2 is
    // skipped.
    if (remaining.amount <= 0 || remaining.index < 0 || remaining.index >= static_cast<int>(needs.size()))
      continue;
    // The value returned is the position in remainingRequiredItems, not in the config's list. If
    // entry 0 has index 1 and needs[1] matches, the answer is 0.
    if (needs[remaining.index].id == dropped.TemplateId()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// A pair on the highest tier finds no config one tier up and is refused. An unknown cross-family
// id gives null from CrossFamilyResult, so such a pair can still merge here.
bool MergeTwoModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  // A known cross-family id replaces the next tier; the cross-family module makes that item.
  return AreEqual(dropped, target) && CrossFamilyResult(*engine_, *target) == nullptr &&
         engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() + 1) != nullptr;
}

std::shared_ptr<MergeResult> MergeTwoModule::Process(const MergeItemPtr& dropped,
                                                     const MergeItemPtr& target) {
  Inventory& inventory = engine_->GetInventory();
  InventorySlotPtr targetSlot = inventory.GetItemSlot(target);
  // Null tells the chain that this module declines, so the next one is asked.
  if (targetSlot == nullptr) return nullptr;
  // Repeats the lookup of IsApplicable, which has already made sure that it finds a config. Two
  // items of tier 2 look up tier 3.
  ItemConfigPtr next = engine_->ItemFactory().FindConfigByTypeAndTier(target->Family(), target->Tier() + 1);
  // The new item is created here but not put on the board. The result carries it along with both
  // slots.
  return std::make_shared<MergeResult>(MergeResult::MergeState::Merged, dropped, target,
                                       engine_->ItemFactory().Create(next), inventory.GetItemSlot(dropped),
                                       std::move(targetSlot));
}

bool MergeTwoCrossFamilyModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  // Tested before the id, so an unknown id is reported only for a pair that could really merge.
  if (!AreEqual(dropped, target)) return false;
  const std::string* id = CrossFamilyMergeId(*target);
  if (id == nullptr) return false;
  if (engine_->ItemFactory().FindConfigForTemplate(*id) != nullptr) return true;
  // Content or a remote change named an item that does not exist: merge as if no id were set.
  if (reportedUnknownIds_.insert(*id).second) {
    // insert reports true only for an id not yet in the set, so repeated drops of the same pair
    // log once in the life of this module.
    Log::Error(
        "MergeTwoCrossFamilyModule: {0} names the cross-family merge id {1}, which no item has; it is "
        "ignored",
        target->TemplateId(), *id);
  }
  return false;
}

// Looks the config up again instead of keeping it from IsApplicable, so no state passes between
// the two calls. A target on no slot makes the module decline.
std::shared_ptr<MergeResult> MergeTwoCrossFamilyModule::Process(const MergeItemPtr& dropped,
                                                                const MergeItemPtr& target) {
  Inventory& inventory = engine_->GetInventory();
  InventorySlotPtr targetSlot = inventory.GetItemSlot(target);
  if (targetSlot == nullptr) return nullptr;
  return std::make_shared<MergeResult>(MergeResult::MergeState::Merged, dropped, target,
                                       engine_->ItemFactory().Create(CrossFamilyResult(*engine_, *target)),
                                       inventory.GetItemSlot(dropped), std::move(targetSlot));
}

// Compares template ids, where the twin merges compare family and tier. Both items need the
// charges component, since Process reads it from each without a null test.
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
  // Without the property the bound is the largest int, so the comparison below needs no separate
  // case.
  const int64_t max = limit != nullptr ? limit->maxCharges : std::numeric_limits<int>::max();
  // Both counts are held in 64 bits, so adding two values near the int limit does not overflow.
  const int64_t have = target->GetComponent<ItemWithChargesComponent>()->chargesLeft;
  const int64_t add = dropped->GetComponent<ItemWithChargesComponent>()->chargesLeft;
  // With a limit of 10, 7 and 3 charges give 10 and Merged, while 7 and 4 give 11 and
  // StackLimitReached. A target already at 10 reports the limit even if the dropped item adds 0.
  auto state = have >= max || have + add > max ? MergeChargesResult::ChargesMergingState::StackLimitReached
                                               : MergeChargesResult::ChargesMergingState::Merged;
  return std::make_shared<MergeChargesResult>(state, dropped, target, inventory.GetItemSlot(dropped),
                                              std::move(targetSlot));
}

// Answers two questions: a tap, where dropped is null, and a drop. The target's component and
// config are checked for both, because Process dereferences them without testing.
bool TransformerModule::IsApplicable(const MergeItemPtr& dropped, const MergeItemPtr& target) {
  if (target == nullptr || !MergeItemExtensions::IsUsable(target)) return false;
  const auto* component = target->GetComponent<TransformerComponent>();
  const auto* config = dynamic_cast<const ITransformerConfig*>(target->ItemConfig());
  if (component == nullptr || config == nullptr) return false;
  // A tap applies even while requirements are open. Process then reports them instead of
  // transforming.
  if (dropped == nullptr) return true;
  // An item that no open entry needs is not taken, which leaves the drop to the other modules.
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
    // Items and currency must both be complete. One open amount in either list is enough to give
    // None with HasRequirements.
    bool met = AllMet(component.remainingRequiredItems) && AllMet(component.remainingRequiredCurrency);
    // A tap has no dropped item and no slot for one, so both are null, and -1 says that no entry
    // was fed.
    return std::make_shared<TransformerMergeResult>(
        met ? State::Merged : State::None,
        met ? TransformerState::Transformed : TransformerState::HasRequirements, *engine_, nullptr, target,
        nullptr, std::move(targetSlot), -1);
  }
  // Feeding never transforms by itself: the player taps the fed transformer to transform it.
  int fed =
      FedRequirement(component, dynamic_cast<const ITransformerConfig&>(*target->ItemConfig()), *dropped);
  // The state stays HasRequirements even when this item completes the last entry. IsApplicable
  // found a match with the same search, so fed is not -1 here, and it points into
  // remainingRequiredItems.
  return std::make_shared<TransformerMergeResult>(State::Merged, TransformerState::HasRequirements, *engine_,
                                                  dropped, target, inventory.GetItemSlot(dropped),
                                                  std::move(targetSlot), fed);
}

}  // namespace hollin
