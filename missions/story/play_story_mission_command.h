#pragma once
// Plays a story mission and completes it. As a gameplay interruption it runs only in World, at priority
// 4; the HUD also queues it directly when the player taps a story's card or pin. While it plays, the UI
// is in the story's state, tutorial starts are held, world camera input is off and every
// tutorial-managed control is disabled; all of that is handed back when it ends, also when a step
// fails. A story whose run was cancelled is completed all the same; one whose step failed is not, and
// the error goes on to the frame's handling. OnFinished is raised on both ways out.
//
// The services it uses are taken when it is made.

#include <memory>
#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"

namespace hollin {

class ButtonsManager;
class GameUIService;
class IStoryWorldHook;
class ITutorialStoryHook;
class MissionService;
class StoryMission;

class PlayStoryMissionCommand final : public IGameplayInterruptCommand {
 public:
  static constexpr int PRIORITY = 4;

  explicit PlayStoryMissionCommand(std::shared_ptr<StoryMission> mission);

  int Priority() const override { return PRIORITY; }
  const std::vector<UIState>& TargetedUiStates() const override;
  platform::async::Task<> Execute(platform::async::CancellationToken token) override;

  const std::shared_ptr<StoryMission>& Mission() const { return storyMission_; }

 private:
  void Release(bool cameraWasEnabled);

  std::shared_ptr<StoryMission> storyMission_;
  ButtonsManager* buttonsManager_;
  MissionService* missionService_;
  IStoryWorldHook& world_;
  GameUIService* uiService_;
  ITutorialStoryHook& tutorial_;
};

}  // namespace hollin
