/*
 * Opens the bubble around an item, either for gems or after a rewarded video, and both ways end in
 * Open. The gem path runs without waiting; the video path suspends for the video and again for a
 * short delay, so the board may change in between. For that reason the item is held by shared
 * pointer, its bubble is fetched again after the video, and Open looks up the item's current slot.
 * Each analytics event is sent before Open, because it reads the bubble that Open removes.
 */
#include "merge_board/commands/break_bubble_command.h"

#include <optional>
#include <string>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/log/log.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/commands/item_bubble_event.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "platform/async/awaiters.h"
#include "ui/audio/audio_service.h"
#include "ui/input/input_service.h"

namespace hollin {

namespace {

// The opening mark of the item's bubble, cleared when this goes (if the bubble is still there).
class OpeningMark {
 public:
  explicit OpeningMark(MergeItemPtr item) : item_(std::move(item)) { Set(true); }
  // Not copyable: the end of a copy would clear the mark while the video is still running.
  OpeningMark(const OpeningMark&) = delete;
  OpeningMark& operator=(const OpeningMark&) = delete;
  ~OpeningMark() { Set(false); }

 private:
  void Set(bool opening) {
    // The bubble is looked up on each call instead of being kept, since Open normally removes it
    // before the destructor runs.
    if (auto* bubble = item_->GetComponent<BubbleComponent>()) bubble->SetManuallyOpening(opening);
  }
  MergeItemPtr item_;
};

ItemBubbleEvent OpeningEvent(const MergeItem& item, const BubbleComponent& bubble, const char* action,
                             int cost, bool videoAvailable) {
  const MergeItemService* items = MergeItemService::TryGet();
  const BubbleItemConfig* config = nullptr;
  if (items != nullptr) {
    config = bubble.IsSpecialBubble() ? items->GetSpecialBubbleItemConfig() : items->GetBubbleItemConfig();
  }
  // The cast drops the fraction, so the time spent rounds up: with a duration of 60 and 12.7
  // seconds left, 12 is subtracted and the event reports 48.
  const auto secondsLeft =
      static_cast<int64_t>(bubble.TimeUntilTimerEnd(ModuleUtilities::NowUnixSeconds()).TotalSeconds());
  ItemBubbleEvent event;
  event.itemId = item.TemplateId();
  event.action = action;
  event.timeSecs = (config != nullptr ? config->bubbleDurationSeconds : 0) - secondsLeft;
  event.amountSpent = cost;
  event.itemGained = item.TemplateId();
  // A special bubble reports true whatever its price; a regular one only when the cost fits a
  // rewarded video.
  event.adAvailPrice = bubble.IsSpecialBubble() || IsAvailableForRewardedVideo(cost);
  event.adAvailSdk = videoAvailable;
  event.special = bubble.IsSpecialBubble();
  return event;
}

}  // namespace

platform::async::Task<> BreakBubbleCommand::Execute(platform::async::CancellationToken token) {
  const MergeItemPtr item = slot_ ? slot_->Item() : nullptr;
  const BubbleComponent* bubble = item != nullptr ? item->GetComponent<BubbleComponent>() : nullptr;
  if (bubble == nullptr) co_return;
  const bool special = bubble->IsSpecialBubble();
  const char* placement = BubblePlacement(special);
  const MergeItemService* items = MergeItemService::TryGet();
  // A regular bubble needs only a ready placement, a special one also a high-value ad. It is
  // worked out before the paths split because the gem event reports it too.
  const bool videoAvailable = (!special || (items != nullptr && items->HighValueRewardedAdAvailable())) &&
                              IsPlacementAvailable(placement);

  if (useCurrency_) {
    // Without a price nothing was charged, so nothing opens.
    const std::optional<int> price = BubbleBreakHcPrice(*item);
    // This path takes no payment itself; the price is read for the event and as the condition for
    // opening.
    if (!price) {
      Log::Warning("The bubble of {0} has no gem price; it stays closed.", item->TemplateId());
      co_return;
    }
    OpeningEvent(*item, *bubble, "hcpaid", *price, videoAvailable).Send();
    Open(item);
    co_return;
  }

  if (!videoAvailable) co_return;
  IRewardedVideoAvailabilityHook& ads = Hook<IRewardedVideoAvailabilityHook>::Get();
  // Lives until the coroutine ends, so the early returns below clear the mark as well.
  OpeningMark mark(item);
  RewardedVideoStatus result = RewardedVideoStatus::None;
  {
    // The inner scope takes the spinner down before the fail popup or the opening follows.
    SpinnerShown spinner;
    result = (co_await ads.ShowRewarded(placement)).Result;
  }
  if (result != RewardedVideoStatus::Completed) {
    ads.ShowRewardedVideoFailPopup(result, nullptr);
    co_return;
  }
  // The item may have left its bubble while the video played (the bubble's owner decides that).
  bubble = item->GetComponent<BubbleComponent>();
  // The pointer from before the video must not be used here, as its component may have been
  // removed meanwhile.
  if (bubble == nullptr) co_return;
  OpeningEvent(*item, *bubble, "adshown", 0, videoAvailable).Send();
  // No drag or tap reaches the board until the bubble has opened.
  InputService* input = InputService::TryGet();
  InputLock lock = input != nullptr ? input->LockInput("BreakBubbleCommand") : InputLock();
  // The token reaches only this wait; the video call above does not receive it.
  co_await platform::async::Delay(OPEN_DELAY, platform::async::DelayType::DeltaTime, platform::Timing::Update,
                                  token);
  Open(item);
}

void BreakBubbleCommand::Open(const MergeItemPtr& item) {
  // Removing the component is what frees the item. When there is none left, a second call stops
  // here, without another sound or signal.
  if (!item->RemoveComponent<BubbleComponent>()) return;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::tile_bubble_use_pop);
  const InventoryService* inventory = InventoryService::TryGet();
  const std::shared_ptr<MergeGrid> grid = inventory != nullptr ? inventory->ActiveMergeGrid() : nullptr;
  // Searched by item, not taken from slot_, because the item may have moved during the video.
  const InventorySlotPtr slot = grid ? grid->GetInventory().GetItemSlot(item) : nullptr;
  if (MergeSceneController* controller = MergeSceneController::Get()) {
    if (MergeSlotView* view = controller->GetSlotViewForSlot(slot)) view->TriggerVfx<BubbleBurstVfxTrigger>();
  }
  // Fired even without an active grid, so receivers can get a null grid.
  if (SignalBusService* bus = SignalBusService::TryGet()) bus->SignalBus().Fire(MergeGridUpdatedSignal{grid});
}

}  // namespace hollin
