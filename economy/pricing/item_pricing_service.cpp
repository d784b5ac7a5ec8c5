/*
 * Wraps an ItemPricing whose lifetime runs from Start to Dispose and answers the board's questions
 * through the hook. The config pointer and the pricing object are set and cleared together, and
 * each getter checks the one it needs. Outside that span the getters fall back to the interface's
 * defaults, so callers need not know whether the service has started.
 */
#include "economy/pricing/item_pricing_service.h"

#include <algorithm>
#include <cmath>

#include "economy/pricing/item_pricing_config.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

ItemPricingService::ItemPricingService() = default;

ItemPricingService::~ItemPricingService() {
  // A live pricing_ means Start ran and Dispose has not, so an already disposed service is not
  // disposed twice.
  if (pricing_) Dispose();
}

platform::async::Task<> ItemPricingService::Start() {
  config_ = &ConfigService::Get().Load<ItemPricingConfig>();
  // ItemPricing keeps a reference to the config, so the config must be loaded first.
  pricing_ = std::make_unique<ItemPricing>(*config_);
  // A double a test installed first stays in place.
  if (!Hook<IItemPricingService>::IsSet()) Hook<IItemPricingService>::Set(this);
  return {};
}

void ItemPricingService::Dispose() {
  // The hook is released before the pricing goes, so the board is not left pointing at a service
  // that is being emptied.
  Hook<IItemPricingService>::ResetIf(this);
  pricing_.reset();
  config_ = nullptr;
  AbstractService::Dispose();
}

// Goes through the getter, so before Start the list is empty and the answer is false.
bool ItemPricingService::IsGeneratorDisposalException(const std::string& family) const {
  const auto& families = GeneratorDisposalExceptions();
  return std::find(families.begin(), families.end(), family) != families.end();
}

// The checks run in order of precedence: no pricing or item config gives no price, a tutorial
// gives 0, then a special bubble's own price, then the regular formula. The tutorial check comes
// before the item service lookup, so a tutorial bubble is free even when that service is absent.
std::optional<int> ItemPricingService::GetBubbleBreakHcPrice(const MergeItem& item) const {
  if (!pricing_ || item.ItemConfig() == nullptr) return std::nullopt;
  if (Hook<ITutorialHook>::Get().IsTutorialRunning()) return 0;
  const MergeItemService* items = MergeItemService::TryGet();
  if (items == nullptr) return std::nullopt;
  const IItemConfig& config = *item.ItemConfig();

  const auto* bubble = item.GetComponent<BubbleComponent>();
  if (bubble != nullptr && bubble->IsSpecialBubble()) {
    if (const SpecialBubbleConfiguration* special = items->GetSpecialBubbleConfiguration()) {
      for (const BubbleLootPair& loot : special->bubbleLootTable.bubbleLootPairs) {
        // The first matching entry wins, and its popPrice is returned as it stands, without the
        // multiplier or the minimum of 1 used below.
        if (loot.mergeItem == config.TemplateId()) return loot.popPrice;
      }
    }
    // Not in the loot table: charged as a regular bubble rather than given away.
    Log::Error("SpecialBubbleConfiguration bubbleLootTable has no entry for " + config.TemplateId() +
               "; it costs the regular bubble price");
  }

  const BubbleItemConfig* regular = items->GetBubbleItemConfig();
  if (regular == nullptr) return std::nullopt;
  const auto value = static_cast<float>(pricing_->GetItemValue(config, CurrencyType::HardCurrency));
  // A gem value of 30 with a multiplier of 1.5 costs 45.
  const float price = std::nearbyint(value * regular->bubbleCostMultiplier);
  // Outside tutorials a regular bubble costs at least 1 gem, even when the product rounds to 0.
  if (std::isnan(price) || price < 1) return 1;
  // The cap is the largest float that still converts to int.
  return static_cast<int>(std::min(price, 2147483520.0f));
}

int ItemPricingService::GetItemSellCoinsPrice(int tier, const std::string& family) const {
  return pricing_ ? pricing_->GetItemSellCoinsPrice(tier, family) : 0;
}

// The qualified call picks the interface's default, INT_MAX; an unqualified one would call this
// override again without end. The list getters below follow the same pattern, with an empty list
// as the default.
int ItemPricingService::ItemTierToShowDisposeConfirmation() const {
  return config_ ? config_->ItemTierToShowDisposeConfirmation()
                 : IItemPricingService::ItemTierToShowDisposeConfirmation();
}

const std::vector<std::string>& ItemPricingService::FamiliesAlwaysRequiringDisposeConfirm() const {
  return config_ ? config_->FamiliesAlwaysRequiringDisposeConfirm()
                 : IItemPricingService::FamiliesAlwaysRequiringDisposeConfirm();
}

const std::vector<std::string>& ItemPricingService::FamiliesNeverRequiringDisposeConfirm() const {
  return config_ ? config_->FamiliesNeverRequiringDisposeConfirm()
                 : IItemPricingService::FamiliesNeverRequiringDisposeConfirm();
}

const std::vector<std::string>& ItemPricingService::ItemsNeverRequiringDisposeConfirm() const {
  return config_ ? config_->ItemsNeverRequiringDisposeConfirm()
                 : IItemPricingService::ItemsNeverRequiringDisposeConfirm();
}

const std::vector<std::string>& ItemPricingService::GeneratorDisposalExceptions() const {
  return config_ ? config_->GeneratorDisposalExceptions()
                 : IItemPricingService::GeneratorDisposalExceptions();
}

}  // namespace hollin
