/*
 * Holds at most one pending trigger per item, each paired with a detached wait that calls back
 * into TriggerItem. Registering, pausing and clearing work by cancelling the old wait through its
 * source and, where needed, starting another. TriggerItem takes the entry off the list before it
 * runs the automatic step, so that the step can register the item's next trigger.
 */
#include "merge_board/triggers/merge_item_auto_trigger_service.h"

#include <algorithm>

#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/triggers/run_auto_processors_command.h"
#include "platform/async/awaiters.h"
#include "platform/engine/time.h"

namespace hollin {

namespace {

// Ends silently when cancelled; the service may be gone by the time the wait ends.
platform::async::Task<> WaitThenTrigger(double seconds, platform::async::CancellationToken token,
                                        MergeItemPtr item, std::weak_ptr<MergeGrid> grid) {
  // The parameters are taken by value because the coroutine goes on after its caller has returned.
  // The grid is held weakly, so a wait does not keep a closed board alive.
  bool cancelled = false;
  try {
    // Real time, as triggerTime: a long frame does not put the item's own clock ahead of its trigger.
    co_await platform::async::DelaySeconds(static_cast<float>(seconds), platform::async::DelayType::Realtime,
                                           platform::Timing::Initialization, token);
  } catch (const platform::async::OperationCanceledException&) {
    cancelled = true;
  }
  // The token is tested as well, since a cancel may come after the delay has ended without an
  // exception.
  if (cancelled || token.IsCancellationRequested()) co_return;
  if (MergeItemAutoTriggerService* service = MergeItemAutoTriggerService::TryGet())
    service->TriggerItem(item, grid.lock());
}

}  // namespace

platform::async::Task<> MergeItemAutoTriggerService::Start() {
  scheduledTriggers_.reserve(INITIAL_CAPACITY);
  Hook<IBoardActionsHook>::Set(this);
  return {};
}

void MergeItemAutoTriggerService::Dispose() {
  Hook<IBoardActionsHook>::ResetIf(this);
  // The waits are detached and would otherwise run on after the service.
  ClearAllScheduledTriggers();
  AbstractService::Dispose();
}

void MergeItemAutoTriggerService::OnApplicationQuit() {
  ClearAllScheduledTriggers();
}

void MergeItemAutoTriggerService::OnApplicationPause(bool paused) {
  if (paused) return;
  const double now = platform::Time::realtimeSinceStartup;
  std::vector<ScheduledTrigger> due;
  // At time 100 a trigger for 99.5 is due, while one for 104 gets a new wait of 4 seconds plus the
  // constant. The old wait is cancelled in both cases, so that it cannot fire a second time.
  for (ScheduledTrigger& trigger : scheduledTriggers_) {
    trigger.cts->Cancel();
    if (now >= trigger.triggerTime) {
      due.push_back(trigger);
      continue;
    }
    // A cancelled source stays cancelled, so the new wait needs a fresh one.
    trigger.cts = std::make_shared<platform::async::CancellationTokenSource>();
    StartWait(trigger, trigger.triggerTime - now);
  }
  // TriggerItem changes the list.
  for (const ScheduledTrigger& trigger : due) TriggerItem(trigger.item, trigger.grid.lock());
}

void MergeItemAutoTriggerService::RegisterTrigger(MergeItem& item, MergeGrid& grid, float seconds) {
  // The slot views hand the item itself; the trigger keeps the board's shared item.
  const InventorySlotPtr slot = grid.GetInventory().GetItemSlot(&item);
  if (!slot) return;
  // If no shared pointer owns the grid, lock gives null and the overload below ignores the call.
  RegisterTrigger(slot->Item(), grid.weak_from_this().lock(), seconds);
}

void MergeItemAutoTriggerService::RegisterTrigger(const MergeItemPtr& item,
                                                  const std::shared_ptr<MergeGrid>& grid, float seconds) {
  if (!item || !grid) return;
  // A negative time left counts as due now.
  const double delay = std::max(0.0, static_cast<double>(seconds));
  const double now = platform::Time::realtimeSinceStartup;
  auto existing = std::find_if(scheduledTriggers_.begin(), scheduledTriggers_.end(),
                               [&item](const ScheduledTrigger& trigger) { return trigger.item == item; });
  if (existing != scheduledTriggers_.end()) {
    // With 3 seconds left, a request for 5 is ignored and a request for 1 replaces the trigger. An
    // overdue trigger has a negative remainder and therefore stays.
    if (existing->triggerTime - now <= delay) return;
    existing->cts->Cancel();
    scheduledTriggers_.erase(existing);
  }
  // The stored time leaves out the constant that StartWait adds, so a wait ends slightly after
  // triggerTime.
  ScheduledTrigger trigger{item, grid, now + delay,
                           std::make_shared<platform::async::CancellationTokenSource>()};
  // The wait takes its copies of item, grid and token here, before the trigger is moved into the
  // list.
  StartWait(trigger, delay);
  scheduledTriggers_.push_back(std::move(trigger));
}

void MergeItemAutoTriggerService::StartWait(ScheduledTrigger& trigger, double seconds) {
  WaitThenTrigger(seconds + TIME_CONSTANT_ADDITION, trigger.cts->Token(), trigger.item, trigger.grid)
      .Forget();
}

void MergeItemAutoTriggerService::ClearAllScheduledTriggers() {
  // A cancelled wait notices at its next poll; nothing runs now. The list keeps its room.
  for (ScheduledTrigger& trigger : scheduledTriggers_) trigger.cts->Cancel();
  scheduledTriggers_.clear();
}

void MergeItemAutoTriggerService::TriggerItem(const MergeItemPtr& item,
                                              const std::shared_ptr<MergeGrid>& grid) {
  // Removal comes first: an overdue entry left in the list would make RegisterTrigger turn down
  // the retry that the command below may ask for.
  std::erase_if(scheduledTriggers_, [&item](const ScheduledTrigger& trigger) {
    if (trigger.item != item) return false;
    trigger.cts->Cancel();
    return true;
  });
  MergeSceneController* controller = MergeSceneController::Get();
  // The trigger is already spent here, so one that fires while the board is closed or shows
  // another grid is dropped, not postponed.
  if (controller == nullptr || !controller->IsOpen() || !grid || !controller->IsGridActive(*grid)) return;
  // The item may have been merged, sold or moved away during the wait.
  if (!grid->GetInventory().GetItemSlot(item)) return;
  RunAutoProcessorsCommand(item, grid).Execute();
}

double MergeItemAutoTriggerService::TriggerTimeOf(const MergeItem& item) const {
  for (const ScheduledTrigger& trigger : scheduledTriggers_) {
    if (trigger.item.get() == &item) return trigger.triggerTime;
  }
  return -1;
}

}  // namespace hollin
