#pragma once
// The settings screen's initialisation, run once after loading and again at every close of the language
// list: the cloud panel, the close buttons and the tab focus, the general tab's bindings and user id,
// the notification switches (rebuilt from the configuration), the support tab's bindings. Every binding
// is removed before it is added, so any number of runs leaves one of each.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class GameSettingsSceneController;
class GameSettingsSceneView;

class InitGameSettingsCommand final : public ASyncCommand {
 public:
  InitGameSettingsCommand();
  void Execute() override;

 private:
  void BindGeneralTab();
  void BuildNotificationToggles();
  void BindSupportTab();

  GameSettingsSceneController* controller_;
  GameSettingsSceneView* view_;
};

}  // namespace hollin
