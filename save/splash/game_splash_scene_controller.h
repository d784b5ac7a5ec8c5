#pragma once
// The splash screen of the boot. Its play and sign-in buttons stay inactive until the player has agreed
// to the privacy terms: when the scene loads, a player who has not agreed yet ("PRIVACY_CONSENT_KEY" not 1)
// is shown the privacy consent screen, whose confirmation gives the consent. Play leaves the splash; sign-in
// opens the cloud sign-in dialog.

#include <string_view>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class GameSplashSceneView;

class GameSplashSceneController final
    : public ASceneController<GameSplashSceneController, GameSplashSceneView> {
 public:
  static constexpr std::string_view PRIVACY_CONSENT_KEY = "PRIVACY_CONSENT_KEY";

  // Stores the consent and makes the play and sign-in buttons interactive.
  void HandleConsentGiven();

 protected:
  void Awake() override;

 private:
  void SetButtonsInteractable(bool interactable);
  void OnPlayClicked();
  void OnSignInClicked();
};

class GameSplashSceneView final : public ASceneView<GameSplashSceneView, GameSplashSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* playButton = nullptr;
  platform::ui::Button* signInButton = nullptr;
};

}  // namespace hollin
