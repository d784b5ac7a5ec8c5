#pragma once
// The privacy consent screen the splash shows to a player who has not agreed yet: the terms and the
// privacy policy (remote "terms_url" and "privacy_url") and the confirmation, which gives the consent to
// the splash and closes the screen.

#include <string>
#include <string_view>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class PrivacyConsentSceneView;

class PrivacyConsentSceneController final
    : public ASceneController<PrivacyConsentSceneController, PrivacyConsentSceneView> {
 public:
  static constexpr auto UI_STATE = hollin::UIState::PopupDefault;
  static constexpr std::string_view TERMS_URL_KEY = "terms_url";
  static constexpr std::string_view PRIVACY_URL_KEY = "privacy_url";

  hollin::UIState UIState() const override { return UI_STATE; }

  void OnConfirmClicked();
  void OnPrivacyClicked();
  void OnTermsClicked();

 protected:
  void Awake() override;

 private:
  std::string termsURL_;
  std::string privacyURL_;
};

class PrivacyConsentSceneView final
    : public ASceneView<PrivacyConsentSceneView, PrivacyConsentSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* confirmButton = nullptr;
  platform::ui::Button* privacyButton = nullptr;
  platform::ui::Button* termsButton = nullptr;
};

}  // namespace hollin
