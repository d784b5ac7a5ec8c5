/*
 * Builds the splash scene and holds its two buttons back until the privacy terms are agreed. Awake
 * queues either the consent screen or a direct call to HandleConsentGiven. The consent screen
 * calls that same method on confirmation, so both paths end with the buttons enabled. Play then
 * queues the command that hides the splash, while sign-in goes to FirebaseService.
 */
#include "save/splash/game_splash_scene_controller.h"

#include <memory>

#include "frame/commands/action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_commands.h"
#include "frame/services/services.h"
#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_manager.h"
#include "save/firebase/firebase_service.h"
#include "save/splash/privacy_consent_scene_controller.h"

namespace hollin {
namespace {

void BuildGameSplashScene(platform::Scene& /*scene*/) {
  auto& root = platform::GameObject::Create("GameSplash");
  auto& play = platform::GameObject::Create("PlayButton", &root.transform());
  auto& signIn = platform::GameObject::Create("SignInButton", &root.transform());
  auto& view = root.AddComponent<GameSplashSceneView>();
  view.playButton = &play.AddComponent<platform::ui::Button>();
  view.signInButton = &signIn.AddComponent<platform::ui::Button>();
}

PLATFORM_SCENE("GameSplash", &BuildGameSplashScene);

}  // namespace

void GameSplashSceneController::Awake() {
  Hook<IAudioStateHook>::Get().SetStartupState();
  // Comes before the consent check, so that no press gets through while the queued consent step is
  // still to run.
  SetButtonsInteractable(false);
  if (GameSplashSceneView* view = View()) {
    using Handler = platform::Delegate<void()>;
    if (view->playButton != nullptr)
      view->playButton->onClick += Handler::From(this, &GameSplashSceneController::OnPlayClicked);
    if (view->signInButton != nullptr)
      view->signInButton->onClick += Handler::From(this, &GameSplashSceneController::OnSignInClicked);
  }
  CommandQueue& queue = GetCommandQueue();
  // A key that was never stored reads as the default 0, so a first run gets the consent screen.
  // Only exactly 1 skips it.
  if (platform::PlayerPrefs::GetInt(PRIVACY_CONSENT_KEY, 0) != 1) {
    queue.Add(MakeLoadSceneCommand<PrivacyConsentSceneController>(true));
  } else {
    queue.Add(std::make_shared<ActionCommand>([this] { HandleConsentGiven(); }));
  }
  // Awake does not wait for the queue; the buttons become active later, through
  // HandleConsentGiven.
  queue.Execute().Forget();
}

// For a player who agreed earlier this writes the same 1 again, which changes nothing; the call is
// needed to enable the buttons.
void GameSplashSceneController::HandleConsentGiven() {
  platform::PlayerPrefs::SetInt(PRIVACY_CONSENT_KEY, 1);
  platform::PlayerPrefs::Save();
  SetButtonsInteractable(true);
}

void GameSplashSceneController::OnPlayClicked() {
  Hook<IAudioStateHook>::Get().PlayConfirmSound();
  CommandQueue& queue = GetCommandQueue();
  queue.Add(MakeHideSceneCommand<GameSplashSceneController>());
  queue.Execute().Forget();
}

void GameSplashSceneController::OnSignInClicked() {
  // Without a FirebaseService the press does nothing.
  if (FirebaseService* firebase = Services::TryGet<FirebaseService>()) firebase->ShowSignInDialog().Forget();
}

void GameSplashSceneController::SetButtonsInteractable(bool interactable) {
  GameSplashSceneView* view = View();
  if (view == nullptr) return;
  // Either pointer may be null, so a view with just one button wired still works.
  for (platform::ui::Button* button : {view->playButton, view->signInButton}) {
    if (button != nullptr) button->set_interactable(interactable);
  }
}

}  // namespace hollin
