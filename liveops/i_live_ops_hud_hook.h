#pragma once
// What the HUD asks of the live operations: an activity's popup for its state, the HUD's live-ops icons
// and the merge event's level view. Installed with Hook<ILiveOpsHudHook>::Set by the live-ops activity
// service once it exists; until then no activity has a popup and there are no icons.

#include <memory>

namespace hollin {

class CommandQueue;
class IGameplayInterruptCommand;
struct LiveOpsActivityUpdatedSignal;

class ILiveOpsHudHook {
 public:
  virtual ~ILiveOpsHudHook() = default;
  // The activity rules' popup command for that state, or null.
  virtual std::shared_ptr<IGameplayInterruptCommand> GetLiveOpsActivityPopup(
      const LiveOpsActivityUpdatedSignal& /*signal*/) {
    return nullptr;
  }
  virtual void QueueUpdateLiveOpsIcons(CommandQueue& /*queue*/) {}
  virtual void InitMergeEventLevelView() {}
};

}  // namespace hollin
