/*
 * Plays a story mission with the rest of the game held back, then completes the mission. Execute
 * stops tutorial starts, camera input and buttons, awaits the script, and gives everything back
 * through Release whether the script ends or throws.
 */
#include "missions/story/play_story_mission_command.h"

#include <exception>
#include <utility>

#include "city/i_story_world_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/service/mission_service.h"
#include "missions/story/story_mission.h"
#include "tutorial/i_tutorial_story_hook.h"
#include "ui/clickables/buttons_manager.h"
#include "ui/game_ui_service.h"

namespace hollin {

PlayStoryMissionCommand::PlayStoryMissionCommand(std::shared_ptr<StoryMission> mission)
    : storyMission_(std::move(mission)),
      buttonsManager_(Hook<ITutorialStoryHook>::Get().GetButtonsManager()),
      missionService_(MissionService::TryGet()),
      world_(Hook<IStoryWorldHook>::Get()),
      uiService_(GameUIService::TryGet()),
      tutorial_(Hook<ITutorialStoryHook>::Get()) {}

const std::vector<UIState>& PlayStoryMissionCommand::TargetedUiStates() const {
  static const std::vector<UIState> states{UIState::World};
  return states;
}

platform::async::Task<> PlayStoryMissionCommand::Execute(platform::async::CancellationToken token) {
  // Read before the input is switched off below; afterwards the earlier state could no longer be
  // told.
  const bool cameraWasEnabled = world_.IsCameraControllerEnabled();
  tutorial_.StopTutorialStarts(this);
  // Without a mission the default state is applied, nothing is played or completed, and Release
  // still runs.
  if (uiService_ != nullptr)
    uiService_->ApplyUIState(storyMission_ != nullptr ? storyMission_->Config().UiState() : UIState::Default);
  Hook<IWorldHook>::Get().SetCameraInputAllowed(false);
  if (buttonsManager_ != nullptr) buttonsManager_->DisableAll();

  std::exception_ptr failure;
  if (storyMission_ != nullptr) {
    try {
      platform::async::Task<> story = storyMission_->PlayStory(token);
      co_await story;
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) {
    // Nothing is completed, but the game must not stay locked behind a broken script.
    Release(cameraWasEnabled);
    // Thrown on only after Release, so the caller learns of the failure with the controls already
    // restored.
    std::rethrow_exception(failure);
  }
  if (storyMission_ != nullptr) {
    if (missionService_ != nullptr) missionService_->CheckForMissionCompletability();
    storyMission_->SetMissionPhase(MissionPhase::Completed);
    if (missionService_ != nullptr) missionService_->CompleteMission(storyMission_->Id());
  }
  // Runs after CompleteMission, so OnFinished listeners are called once the completion has been
  // requested.
  Release(cameraWasEnabled);
}

void PlayStoryMissionCommand::Release(bool cameraWasEnabled) {
  if (buttonsManager_ != nullptr) buttonsManager_->EnableAll();
  // A camera that was already off before the story stays off.
  if (cameraWasEnabled) Hook<IWorldHook>::Get().SetCameraInputAllowed(true);
  if (uiService_ != nullptr) uiService_->ApplyUIState(uiService_->UIStackState());
  tutorial_.ResumeTutorialStarts(this);
  // Comes last, when buttons, UI state and tutorial starts are restored. It also fires after a
  // failed script, so it does not mean that the mission was completed.
  OnFinished.Invoke();
}

}  // namespace hollin
