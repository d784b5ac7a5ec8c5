/*
 * Builds the consent screen and connects its three buttons. Awake takes the two remote addresses
 * once, and the policy and terms buttons later hand the kept address, with its key, to
 * OpenRemoteAddress. Confirming passes the consent to the splash controller and then closes the
 * screen. The consent itself is stored by the splash, not here.
 */
#include "save/splash/privacy_consent_scene_controller.h"

#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/remote_config/open_remote_address.h"
#include "save/remote_config/remote_config_service.h"
#include "save/splash/game_splash_scene_controller.h"

namespace hollin {
namespace {

void BuildPrivacyConsentScene(platform::Scene& /*scene*/) {
  auto& root = platform::GameObject::Create("PrivacyConsent");
  auto& view = root.AddComponent<PrivacyConsentSceneView>();
  view.confirmButton =
      &platform::GameObject::Create("ConfirmButton", &root.transform()).AddComponent<platform::ui::Button>();
  view.privacyButton =
      &platform::GameObject::Create("PrivacyButton", &root.transform()).AddComponent<platform::ui::Button>();
  view.termsButton =
      &platform::GameObject::Create("TermsButton", &root.transform()).AddComponent<platform::ui::Button>();
}

// The builder is registered under the scene name "PrivacyConsent", which is also the name of the
// root object it creates.
PLATFORM_SCENE("PrivacyConsent", &BuildPrivacyConsentScene);

}  // namespace

void PrivacyConsentSceneController::Awake() {
  // These are copies: values activated while the screen is open do not reach them. Without the
  // service both strings stay empty, and the buttons still pass them on.
  if (const RemoteConfigService* remote = RemoteConfigService::TryGet()) {
    termsURL_ = remote->GetStringValue(TERMS_URL_KEY);
    privacyURL_ = remote->GetStringValue(PRIVACY_URL_KEY);
  }
  PrivacyConsentSceneView* view = View();
  // Checked after the addresses are read, so they are filled even when there is no view to
  // connect.
  if (view == nullptr) return;
  using Handler = platform::Delegate<void()>;
  if (view->confirmButton != nullptr)
    view->confirmButton->onClick += Handler::From(this, &PrivacyConsentSceneController::OnConfirmClicked);
  if (view->privacyButton != nullptr)
    view->privacyButton->onClick += Handler::From(this, &PrivacyConsentSceneController::OnPrivacyClicked);
  if (view->termsButton != nullptr)
    view->termsButton->onClick += Handler::From(this, &PrivacyConsentSceneController::OnTermsClicked);
}

void PrivacyConsentSceneController::OnConfirmClicked() {
  // The splash is told first, so the consent is saved and its buttons are enabled before this
  // screen starts to close.
  if (GameSplashSceneController* splash = GameSplashSceneController::Get()) splash->HandleConsentGiven();
  Close().Forget();
}

void PrivacyConsentSceneController::OnPrivacyClicked() {
  OpenRemoteAddress(PRIVACY_URL_KEY, privacyURL_);
}

void PrivacyConsentSceneController::OnTermsClicked() {
  OpenRemoteAddress(TERMS_URL_KEY, termsURL_);
}

}  // namespace hollin
