#pragma once
// The device back button (Escape on desktop): it never leaves the app; releasing it closes the top
// screen, except while a tutorial runs.

#include <string_view>

#include "frame/commands/a_sync_command.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class BackButtonSupportBehaviour final : public platform::SceneComponent {
 protected:
  void Start() override;
  void Update() override;
};

// Creates the persistent back-button handler once per boot.
class AddAndroidBackButtonSupportCommand final : public ASyncCommand {
 public:
  static constexpr std::string_view OBJECT_NAME = "androidBackButtonHandler";
  void Execute() override;
};

}  // namespace hollin
