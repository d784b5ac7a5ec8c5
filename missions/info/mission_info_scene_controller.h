#pragma once
// The mission info screen "MissionInfo": the shown mission's title and description, its complete and
// close buttons, and the completion of its current phase. CompleteMissionPhase closes the screens,
// waits for the board to close, then runs the world change, the rewards (only when the whole mission
// is finished), the consumption of items and currency, the next phase, the town's updates, one save,
// and the end-of-content check, strictly in that order on this controller's queue. Saving and
// gameplay interruptions stay locked while the queue runs and are released on every way out of it.

#include <memory>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_controller.h"
#include "missions/i_hud_missions_hook.h"
#include "platform/async/task.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace platform {
class GameObject;
}

namespace hollin {

class IMission;
class MergeSceneController;
class MissionInfoSceneView;

class MissionInfoSceneController final
    : public ASceneController<MissionInfoSceneController, MissionInfoSceneView> {
 public:
  static constexpr const char* COMPLETED_PHASE_ERROR =
      "Tried completing a completed mission phase (mission id: ";
  static constexpr const char* COMPLETED_MISSION_ERROR =
      "Tried Setting mission with a completed mission state (mission id: ";

  hollin::UIState UIState() const override { return hollin::UIState::PopupDefault; }
  void Init() override;
  platform::async::Task<> Close() override;

  // Refuses a completed mission (logged); otherwise shows it and clears the completion lock.
  void SetMission(std::shared_ptr<IMission> mission);
  void CompleteMissionPhase();
  void TogglePhaseCompletionLock(bool locked) { isMissionPhaseCompletionLocked = locked; }
  void CloseAction();

  std::shared_ptr<IMission> activeMission;
  bool isMissionPhaseCompletionLocked = false;

 private:
  class CompletionLocks;

  platform::async::Task<> RunCompletion(std::shared_ptr<CompletionLocks> locks);

  // Until the missions panel installs the HUD's missions hook, this screen answers the HUD's two asks
  // it serves: opening a mission and the end-of-content check.
  class HudHook final : public IHudMissionsHook {
   public:
    void QueueShowMissionInfo(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override;
    void QueueCheckForEndOfContent(CommandQueue& queue) override;
  };

  MergeSceneController* mergeBoard_ = nullptr;
  HudHook hudHook_;
};

class MissionInfoSceneView final
    : public AnimatedSceneView<MissionInfoSceneView, MissionInfoSceneController> {
 public:
  platform::Ptr<platform::ui::Text> titleLabel;
  platform::Ptr<platform::ui::Text> descriptionLabel;
  platform::Ptr<platform::GameObject> objectivesView;
  platform::Ptr<platform::GameObject> rewardsView;
  platform::Ptr<platform::GameObject> buttonsView;
  platform::Ptr<platform::ui::Button> completeButton;
  platform::Ptr<platform::ui::Button> closeButton;
  platform::Ptr<platform::ui::Button> backgroundCloseButton;
  platform::Ptr<platform::ui::Image> backgroundCloseButtonImage;
  float backgroundCloseButtonOriginalAlpha = 0;
};

}  // namespace hollin
