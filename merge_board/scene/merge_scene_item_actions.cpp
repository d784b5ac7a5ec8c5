// The board screen's item actions: selling and its undo, the time locks, the generator recharge and the
// bubbles, each paid first and then queued as a command followed by a refresh.

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/currency/currency_service.h"
#include "frame/commands/action_command.h"
#include "frame/configs/config_service.h"
#include "merge_board/commands/break_bubble_command.h"
#include "merge_board/commands/item_bubble_event.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/configs/skip_time_lock_cost_configuration.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/recharge/reset_generator_cooldown_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/selling/dispose_merge_item_command.h"
#include "merge_board/time_locks/time_lock_commands.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "ui/audio/audio_service.h"

namespace hollin {

namespace {

constexpr const char* HARD_CURRENCY = "HardCurrency";
constexpr const char* SKIP_TIME_LOCK_ACTION = "skiptimelock";
// Refunds carry their own action names, so they stay apart from the spends they undo.
constexpr const char* SKIP_TIME_LOCK_REFUND_ACTION = "skiptimelock_refund";
constexpr const char* SKIP_TIME_LOCK_PLACEMENT = "SkipTimeLock";
constexpr const char* RECHARGE_ACTION = "generatorrecharge";
constexpr const char* RECHARGE_REFUND_ACTION = "generatorrecharge_refund";
constexpr const char* RECHARGE_PLACEMENT = "RefillGenerator";
constexpr const char* BUBBLE_POP_ACTION = "bubblepop";

// The bubble's time-out may burst it again once this is cleared.
void ClearOpeningMark(const MergeItemPtr& item) {
  // An item that has no bubble component any more is left alone.
  if (auto* bubble = item->GetComponent<BubbleComponent>()) bubble->SetManuallyOpening(false);
}

// Gives back gems paid for a skip that found nothing to skip.
void Refund(int paid, const char* action) {
  // The video routes pass 0, so this returns early and never hands out gems for a skip paid with a
  // video.
  if (paid < 1) return;
  if (CurrencyService* currencies = CurrencyService::TryGet()) currencies->Add(HARD_CURRENCY, paid, action);
}

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

// Shows a rewarded video on `placement`: a completed one runs `paid`, one that was skipped or failed
// explains itself in the ads popup, and a video task that faults or is cancelled changes nothing.
platform::async::Task<> PayWithRewardedVideo(std::string placement, std::function<void()> paid) {
  // Both parameters are taken by value because the coroutine outlives the caller's statement; its
  // frame keeps the copies until the video has ended.
  IRewardedVideoAvailabilityHook& ads = Hook<IRewardedVideoAvailabilityHook>::Get();
  AdShowResult shown;
  bool ended = true;
  try {
    shown = co_await ads.ShowRewarded(placement);
  } catch (...) {
    // Only noted here; the exit below comes before `shown`, still at its default, could be read as
    // a result.
    ended = false;
  }
  if (!ended) co_return;
  if (shown.Result == RewardedVideoStatus::Completed) {
    paid();
  } else {
    ads.ShowRewardedVideoFailPopup(shown.Result, nullptr);
  }
}

}  // namespace

// Guard shared by the item actions: null without an item or a grid, otherwise the slot the grid's
// inventory gives. A slot therefore proves that `item` is not null, which lets callers dereference
// it.
InventorySlotPtr MergeSceneController::SlotOnScreen(const MergeItemPtr& item) const {
  if (!item || !mergeGrid_) return nullptr;
  return mergeGrid_->GetInventory().GetItemSlot(item);
}

// Locked and blocked items stay. The refresh sits in the command's completion rather than in a
// second queued command, so a declined or failed removal leaves the drag and the screen as they
// are.
void MergeSceneController::DisposeMergeItem(const MergeItemPtr& item) {
  if (!item || MergeItemExtensions::IsLocked(item) || MergeItemExtensions::IsBlocked(item)) return;
  InventorySlotPtr slot = SlotOnScreen(item);
  if (!slot) return;
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<DisposeMergeItemCommand>(std::move(slot), [this](bool removed) {
    if (!removed) return;
    // The dragged item may be the one just removed, so the drag ends before the slots are drawn
    // again.
    ForceItemDragEnd();
    Refresh();
  }));
  queue.Execute().Forget();
}

void MergeSceneController::UndoDisposeItem() {
  UndoService* undo = UndoService::TryGet();
  // Undoes only when the next step is a disposal; a step of another kind stays where it is.
  if (undo == nullptr || !undo->IsNextUndo<UndoDisposeItemAction>()) return;
  undo->Undo();
  PlaySound(Sound::accent_trash_undo);
  Refresh();
}

void MergeSceneController::StartTimeLock(const MergeItemPtr& item) {
  const InventorySlotPtr slot = SlotOnScreen(item);
  if (!slot) return;
  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<StartTimeLockCommand>(item));
  // Queued behind the start command, so the refresh shows the lock after that command has run.
  queue.Add(std::make_shared<ActionCommand>([this] {
    PlaySound(Sound::btn_confirm);
    Refresh();
  }));
  queue.Execute().Forget();
}

void MergeSceneController::SkipTimeLockWithCurrency(const MergeItemPtr& item) {
  const InventorySlotPtr slot = SlotOnScreen(item);
  // The slot test comes first because `item` may be null.
  const TimeLockComponent* lock = slot ? item->GetComponent<TimeLockComponent>() : nullptr;
  CurrencyService* currencies = CurrencyService::TryGet();
  if (lock == nullptr || currencies == nullptr) return;
  const int price =
      ConfigService::Get().Load<SkipTimeLockCostConfiguration>().GetTimeLockSkipCost(lock->SecondsLeft());
  CurrencyDeductOptions options;
  // The skip is queued only from this confirm callback. The price is captured, so a refund gives
  // back exactly the amount asked for, even though the lock's time has run on meanwhile.
  options.confirmCallback = [this, slot, price] { TimeLockPaid(slot, false, price); };
  currencies->TryDeduct(HARD_CURRENCY, price, SKIP_TIME_LOCK_ACTION, options);
}

void MergeSceneController::SkipTimeLockWithRewardedVideo(const MergeItemPtr& item) {
  InventorySlotPtr slot = SlotOnScreen(item);
  if (!slot) return;
  PayWithRewardedVideo(SKIP_TIME_LOCK_PLACEMENT, [this, slot] { TimeLockPaid(slot, true, 0); }).Forget();
}

// Both ways of paying meet here. The skip command is shared with the step after it, which reads
// Changed() once the skip has run. If 12 gems were paid and nothing changed, 12 come back; after a
// video `paid` is 0 and nothing does.
void MergeSceneController::TimeLockPaid(const InventorySlotPtr& slot, bool rewarded, int paid) {
  auto skip = std::make_shared<SkipTimeLockCommand>(slot, rewarded);
  CommandQueue& queue = GetCommandQueue();
  queue.Add(skip);
  queue.Add(std::make_shared<ActionCommand>([this, skip, paid] {
    // The lock ended while the player confirmed the spend: nothing was skipped, so nothing is owed.
    if (!skip->Changed()) Refund(paid, SKIP_TIME_LOCK_REFUND_ACTION);
    Refresh();
  }));
  queue.Execute().Forget();
}

// Works like the time lock skip, with the price taken from the cooldown's seconds left. It hands
// on the item, not its slot, so the reset command gets the generator itself even if it has moved
// meanwhile.
void MergeSceneController::RechargeGeneratorWithCurrency(const MergeItemPtr& item) {
  MergeItemService* items = MergeItemService::TryGet();
  CurrencyService* currencies = CurrencyService::TryGet();
  if (!SlotOnScreen(item) || items == nullptr || currencies == nullptr) return;
  const int price = ConfigService::Get().Load<SkipGeneratorCooldownCostConfiguration>().GetGeneratorSkipCost(
      items->GetGenericCooldownTime(*item).secondsLeft);
  CurrencyDeductOptions options;
  options.confirmCallback = [this, item, price] { GeneratorPaid(item, false, price); };
  currencies->TryDeduct(HARD_CURRENCY, price, RECHARGE_ACTION, options);
}

void MergeSceneController::RechargeGeneratorWithRewardedVideo(const MergeItemPtr& item) {
  if (!SlotOnScreen(item)) return;
  PayWithRewardedVideo(RECHARGE_PLACEMENT, [this, item] { GeneratorPaid(item, true, 0); }).Forget();
}

// Same order as TimeLockPaid: the reset runs first, then the refund is decided by whether it
// changed anything.
void MergeSceneController::GeneratorPaid(const MergeItemPtr& item, bool rewarded, int paid) {
  if (!mergeGrid_) return;
  auto reset = std::make_shared<ResetGeneratorCooldownCommand>(item, mergeGrid_->GetMergeEngine(), rewarded);
  CommandQueue& queue = GetCommandQueue();
  queue.Add(reset);
  queue.Add(std::make_shared<ActionCommand>([this, reset, paid] {
    if (!reset->Changed()) Refund(paid, RECHARGE_REFUND_ACTION);
    Refresh();
  }));
  queue.Execute().Forget();
}

// Opens a bubble for gems. The mark that holds off the time-out is set before TryDeduct, and each
// callback clears it: the confirm one after the break command, the cancel and not-enough ones at
// once.
void MergeSceneController::PopBubbleForHc(const MergeItemPtr& item) {
  const InventorySlotPtr slot = SlotOnScreen(item);
  const bool mergeItem = slot && dynamic_cast<const MergeItemConfig*>(item->ItemConfig()) != nullptr;
  BubbleComponent* bubble = mergeItem ? item->GetComponent<BubbleComponent>() : nullptr;
  CurrencyService* currencies = CurrencyService::TryGet();
  const std::optional<int> price = bubble != nullptr ? BubbleBreakHcPrice(*item) : std::nullopt;
  // A price exists only if the bubble was found, so this test also covers the bubble pointer used
  // below.
  if (!price || currencies == nullptr) return;
  // While the player is asked, the bubble's time-out must not burst it; set only when the gems suffice.
  if (currencies->IsEnough(HARD_CURRENCY, *price)) bubble->SetManuallyOpening(true);
  CurrencyDeductOptions options;
  options.confirmCallback = [this, item, slot] {
    CommandQueue& queue = GetCommandQueue();
    queue.Add(std::make_shared<BreakBubbleCommand>(slot, true));
    queue.Add(std::make_shared<ActionCommand>([this, item] {
      // Still in its bubble (it did not open): its time-out counts again.
      ClearOpeningMark(item);
      Refresh();
    }));
    queue.Execute().Forget();
  };
  options.cancelCallback = [item] { ClearOpeningMark(item); };
  const int amount = *price;
  // The currency service's own not-enough flow, after the mark is gone.
  options.notEnoughCallback = [item, amount] {
    ClearOpeningMark(item);
    if (CurrencyService* service = CurrencyService::TryGet())
      service->HandleNotEnoughCurrencyPopup(HARD_CURRENCY, amount);
  };
  currencies->TryDeduct(HARD_CURRENCY, amount, BUBBLE_POP_ACTION, options);
}

// The placement depends on whether the bubble is special, and its availability is checked before
// anything is queued.
void MergeSceneController::PopBubbleForRewardedVideo(const MergeItemPtr& item) {
  InventorySlotPtr slot = SlotOnScreen(item);
  const BubbleComponent* bubble = slot ? item->GetComponent<BubbleComponent>() : nullptr;
  if (bubble == nullptr || !IsPlacementAvailable(BubblePlacement(bubble->IsSpecialBubble()))) return;
  CommandQueue& queue = GetCommandQueue();
  // The command shows the video itself.
  queue.Add(std::make_shared<BreakBubbleCommand>(std::move(slot), false));
  // No gems were spent here, so only a refresh follows.
  queue.Add(std::make_shared<ActionCommand>([this] { Refresh(); }));
  queue.Execute().Forget();
}

}  // namespace hollin
