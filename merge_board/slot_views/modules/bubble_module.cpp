// A bubble's view: its burst, its countdown or opening price, and the trigger for its end.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "frame/utils/random_utils.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/slot_views/bubbles/bubble_price_component.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/modules/slot_view_modules.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/items/components/bubble_component.h"

namespace hollin {

void BubbleModule::CreateComponents(MergeItem* item) {
  if (item == nullptr || !isInBubble) return;
  const auto* bubble = item->GetComponent<BubbleComponent>();
  if (bubble == nullptr) return;
  const bool special = bubble->IsSpecialBubble();

  bool burstAdded = false;
  if (Triggers().Has<BubbleBurstVfxTrigger>()) {
    if (special) {
      if (auto* view = AddComponentToResults<BubbleSpecialSlotViewComponent>()) {
        view->PlayBurst();
        burstAdded = true;
      }
    } else if (auto* view = AddRegularBubbleView()) {
      view->PlayBurst();
      burstAdded = true;
    }
  }
  if (auto* background = AddComponentToResults<BackgroundComponent>()) background->SetDefault();
  if (!burstAdded) {
    if (special) {
      if (auto* view = AddComponentToResults<BubbleSpecialSlotViewComponent>()) {
        const MergeItemService* service = Context().mergeItemService;
        const SpecialBubbleConfiguration* configuration =
            service != nullptr ? service->GetSpecialBubbleConfiguration() : nullptr;
        view->SetBubbleType(configuration != nullptr ? configuration->bubbleViewType
                                                     : BubbleViewType::DefaultBubble);
      }
    } else {
      AddRegularBubbleView();
    }
  }

  float seconds = 0;
  const int64_t now = TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
  if (!bubble->IsTimerEnded(now)) {
    seconds = std::max(0.0f, static_cast<float>(bubble->TimeUntilTimerEnd(now).TotalSeconds()));
    const BubbleItemLabelConfig* labels = Context().bubbleItemLabelConfig;
    if (labels == nullptr || !labels->showPriceInsteadOfTimer || !PriceLabel(*item, *bubble)) {
      if (auto* countdown = AddComponentToResults<CountdownLabelComponent>()) countdown->Init(seconds);
    }
  }
  RegisterTrigger(*item, seconds);
}

// The special bubble's view is a kind of the regular one: one kept from the slot's previous bubble must
// not stand in for the regular view, or the slot would show a golden bubble for a regular one.
BubbleSlotViewComponent* BubbleModule::AddRegularBubbleView() {
  auto isRegular = [](const ASlotViewComponent* component) {
    return typeid(*component) == typeid(BubbleSlotViewComponent);
  };
  const auto& previous = *previousStateComponents;
  const bool keptSpecialOnly =
      std::none_of(previous.begin(), previous.end(), isRegular) &&
      std::any_of(previous.begin(), previous.end(), [](const ASlotViewComponent* component) {
        return dynamic_cast<const BubbleSpecialSlotViewComponent*>(component) != nullptr;
      });
  if (!keptSpecialOnly) return AddComponentToResults<BubbleSlotViewComponent>();
  if (resultComponentsAmount >= static_cast<int>(resultComponents.size())) {
    throw std::length_error(OUTPUT_ARRAY_NOT_ENOUGH_MESSAGE);
  }
  auto* view = componentsFactory->Create<BubbleSlotViewComponent>();
  if (view != nullptr) resultComponents[static_cast<std::size_t>(resultComponentsAmount++)] = view;
  return view;
}

bool BubbleModule::PriceLabel(const MergeItem& item, const BubbleComponent& bubble) {
  // No price known: the countdown stays, and nothing offers to open the bubble for free.
  const std::optional<int> cost = Hook<IItemPricingService>::Get().GetBubbleBreakHcPrice(item);
  if (!cost.has_value()) return false;
  const char* placement = bubble.IsSpecialBubble() ? "OpenItemGoldenBubble" : "OpenItemBubble";
  const BubbleItemConfig* config = Context().bubbleItemConfig;
  const bool video = bubble.CanBeBrokenWithRV() && config != nullptr &&
                     config->MaxHcPriceForRewardedVideo() >= *cost &&
                     Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(placement) ==
                         AdAvailability::Available;
  // The bubble has no identity of its own; the item's, mixed once more, keeps the price out of step
  // with the item's other staggered animations.
  const float delay = StaggeredAnimationDelay(RandomUtils::Hash(static_cast<uint32_t>(item.GetHashCode())));
  if (auto* price = AddComponentToResults<BubblePriceComponent>()) price->Init(*cost, video, delay);
  return true;
}

}  // namespace hollin
