/*
 * Builds and sends the analytics event for a bubble and answers whether a rewarded video may open
 * it. The event struct turns its fields into a parameter list, which Send passes to the tracking
 * hook. The availability helpers are independent queries: one asks the ads hook about a placement,
 * the other compares a gem cost with the bubble config.
 */
#include "merge_board/commands/item_bubble_event.h"

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"

namespace hollin {

namespace {

// Booleans go out as capitalised words, not as 1 or 0.
std::string BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

ITrackingHook::Parameters ItemBubbleEvent::Parameters() const {
  // An absent optional leaves its key out entirely. With only timeSecs = 12 set, the list runs
  // itemid, action, timesecs "12", adavailprice, adavailsdk, bubbletype.
  ITrackingHook::Parameters parameters{{"itemid", itemId}, {"action", action}};
  if (timeSecs) parameters.emplace_back("timesecs", std::to_string(*timeSecs));
  if (amountSpent) parameters.emplace_back("amountspent", std::to_string(*amountSpent));
  if (itemGained) parameters.emplace_back("itemgained", *itemGained);
  parameters.emplace_back("adavailprice", BoolText(adAvailPrice));
  parameters.emplace_back("adavailsdk", BoolText(adAvailSdk));
  parameters.emplace_back("bubbletype", special ? "special" : "default");
  return parameters;
}

void ItemBubbleEvent::Send() const {
  Hook<ITrackingHook>::Get().TrackEvent(ITEM_BUBBLE_EVENT, Parameters());
}

const char* BubblePlacement(bool special) {
  return special ? OPEN_ITEM_GOLDEN_BUBBLE_PLACEMENT : OPEN_ITEM_BUBBLE_PLACEMENT;
}

bool IsPlacementAvailable(const char* placement) {
  return Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(placement) ==
         AdAvailability::Available;
}

std::optional<int> BubbleBreakHcPrice(const MergeItem& item) {
  return Hook<IItemPricingService>::Get().GetBubbleBreakHcPrice(item);
}

bool IsAvailableForRewardedVideo(std::optional<int> cost) {
  // A missing item service ends in false, like a missing config. The has_value test must precede
  // the dereference of cost.
  const MergeItemService* items = MergeItemService::TryGet();
  const BubbleItemConfig* regular = items != nullptr ? items->GetBubbleItemConfig() : nullptr;
  return regular != nullptr && cost.has_value() && regular->IsAvailableForRewardedVideo(*cost);
}

}  // namespace hollin
