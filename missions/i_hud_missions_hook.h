#pragma once
// What the HUD asks of the missions: the missions panel (its view, set-up and refresh, the
// end-of-content check, the scroll to the bottom and its open and close events), and the two ways a
// mission opens (the story mission command and the mission info screen). Installed with
// Hook<IHudMissionsHook>::Set by the missions view once it exists; until then the panel has nothing to
// show, no mission opens and no story or daily mission is known.

#include <functional>
#include <memory>

namespace hollin {

class CommandQueue;
class IMission;

class IHudMissionsHook {
 public:
  virtual ~IHudMissionsHook() = default;

  // Graph missions are normal missions; these say which of the others are story or daily missions.
  virtual bool IsStoryMission(const IMission& /*mission*/) const { return false; }
  virtual bool IsDailyMission(const IMission& /*mission*/) const { return false; }
  // The story mission command of the mission.
  virtual void QueuePlayStoryMission(CommandQueue& /*queue*/, const std::shared_ptr<IMission>& /*mission*/) {}
  // Loading and showing the mission info scene, then filling it for the mission.
  virtual void QueueShowMissionInfo(CommandQueue& /*queue*/, const std::shared_ptr<IMission>& /*mission*/) {}

  virtual void QueueSetupMissionsView(CommandQueue& /*queue*/) {}
  virtual void QueueUpdateMissionsView(CommandQueue& /*queue*/) {}
  virtual void QueueCheckForEndOfContent(CommandQueue& /*queue*/) {}
  // Fire and forget.
  virtual void ScrollMissionsViewToBottom() {}
  virtual bool IsMissionsViewOpen() const { return false; }
  virtual void CloseMissionsView() {}
  // The panel's unfolded and folded events; Remove drops every listener the HUD added.
  virtual void AddMissionsViewListeners(std::function<void()> /*onOpen*/, std::function<void()> /*onClose*/) {
  }
  virtual void RemoveMissionsViewListeners() {}
};

}  // namespace hollin
