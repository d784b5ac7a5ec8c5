#pragma once
// When items that change by themselves are next looked at: an automatic generator's next output, a
// bubble's expiry, the end of a time lock. The board's slot views register one trigger per item as they
// draw it, with the time left; the earliest time asked for wins, and every wait gets a tenth of a second
// more so that the item's own clock has surely run out. A due trigger runs the grid's automatic chain
// for the item (RunAutoProcessorsCommand), only while the board is open on that grid and the item is
// still on it; a full redraw clears all triggers and registers them again.
//
// Waits are frame delays that end at the start of a frame (before its updates), on the main thread,
// each with its own cancellation source. triggerTime is real time since start, so on a resume the
// waits are recomputed from it: the ones that came due during the pause fire at once. Installs itself
// as the board's trigger registrar (Hook<IBoardActionsHook>) when it starts.

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/services/abstract_service.h"
#include "merge_board/scene/i_board_actions_hook.h"
#include "merge_engine/items/merge_item.h"
#include "platform/async/cancellation.h"

namespace hollin {

class MergeGrid;

class MergeItemAutoTriggerService final : public AbstractService<MergeItemAutoTriggerService>,
                                          public IBoardActionsHook {
 public:
  static constexpr double TIME_CONSTANT_ADDITION = 0.1;
  static constexpr float RETRIGGER_ON_NO_RESULT_DELAY = 1.0f;
  // A full board.
  static constexpr std::size_t INITIAL_CAPACITY = 63;

  platform::async::Task<> Start() override;
  void Dispose() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void RegisterTrigger(MergeItem& item, MergeGrid& grid, float seconds) override;
  void RegisterTrigger(const MergeItemPtr& item, const std::shared_ptr<MergeGrid>& grid, float seconds);
  void ClearAllScheduledTriggers() override;
  // The handler of every trigger.
  void TriggerItem(const MergeItemPtr& item, const std::shared_ptr<MergeGrid>& grid);

  std::size_t ScheduledCount() const { return scheduledTriggers_.size(); }
  // Real time since start at which the item's trigger is due; negative without one.
  double TriggerTimeOf(const MergeItem& item) const;

 private:
  struct ScheduledTrigger {
    MergeItemPtr item;
    std::weak_ptr<MergeGrid> grid;
    double triggerTime = 0;
    std::shared_ptr<platform::async::CancellationTokenSource> cts;
  };

  static void StartWait(ScheduledTrigger& trigger, double seconds);

  std::vector<ScheduledTrigger> scheduledTriggers_;
};

}  // namespace hollin
