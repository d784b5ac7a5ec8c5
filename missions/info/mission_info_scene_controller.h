#pragma once
// The mission info screen "MissionInfo": the shown mission's title and description, its objective
// rows, its rewards and its buttons, and the completion of its current phase. SetMission fills the
// views in a fixed order: texts, the background button's alpha, objectives, rewards, buttons.
// CompleteMissionPhase closes the screens, waits for the board to close, then runs the world change, the
// rewards (only when the whole mission is finished), the consumption of items and currency, the next phase,
// the town's updates, one save, and the end-of-content check, strictly in that order on this controller's
// queue. Saving and gameplay interruptions stay locked while the queue runs and are released on every way out
// of it.

#include <functional>
#include <memory>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_controller.h"
#include "platform/async/task.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class IMission;
class MergeSceneController;
class MissionInfoButtonsView;
class MissionInfoObjectivesView;
class MissionInfoRewardsView;
class MissionInfoSceneView;

class MissionInfoSceneController final
    : public ASceneController<MissionInfoSceneController, MissionInfoSceneView> {
 public:
  static constexpr const char* COMPLETED_PHASE_ERROR =
      "Tried completing a completed mission phase (mission id: ";
  // Over the HUD, its missions panel and the board; under the item info screen and flying rewards.
  static constexpr int SORTING_ORDER = 10000;
  static constexpr const char* COMPLETED_MISSION_ERROR =
      "Tried Setting mission with a completed mission state (mission id: ";

  // DailyMissionPopup for a daily mission, else PopupDefault.
  hollin::UIState UIState() const override;
  void Init() override;
  platform::async::Task<> Close() override;

  // Refuses a completed mission (logged); otherwise shows it and clears the completion lock.
  void SetMission(std::shared_ptr<IMission> mission);
  void CompleteMissionPhase();
  void TogglePhaseCompletionLock(bool locked) { isMissionPhaseCompletionLocked = locked; }
  // Clears the rewards and the objective rows, then hides the screen.
  void Dismiss();
  // Dismisses the UI stack down to, not including, the merge board screen.
  void CloseAction();
  const std::shared_ptr<IMission>& ActiveMission() const { return activeMission; }

  std::shared_ptr<IMission> activeMission;
  bool isMissionPhaseCompletionLocked = false;

 private:
  class CompletionLocks;

  platform::async::Task<> RunCompletion(std::shared_ptr<CompletionLocks> locks);
  void FillTexts(MissionInfoSceneView& view);
  void DismissStackDownTo(const std::function<bool(const ISceneController&)>& stop);

  MergeSceneController* mergeBoard_ = nullptr;
};

class MissionInfoSceneView final
    : public AnimatedSceneView<MissionInfoSceneView, MissionInfoSceneController> {
 public:
  platform::Ptr<platform::ui::Text> titleLabel;
  platform::Ptr<platform::ui::Text> descriptionLabel;
  platform::Ptr<MissionInfoObjectivesView> objectivesView;
  platform::Ptr<MissionInfoRewardsView> rewardsView;
  platform::Ptr<MissionInfoButtonsView> buttonsView;
  platform::Ptr<platform::ui::Image> backgroundCloseButtonImage;
  // The background button image's alpha as built.
  float backgroundCloseButtonOriginalAlpha = 0;

  // The authored alpha when showing, else 0.
  void ToggleBackgroundButtonImage(bool isShowing);
};

}  // namespace hollin
