#pragma once
// The settings popup: general (volumes, vibration, language, cloud account, user id, version),
// notifications (one switch per notification group) and support tabs, with the customisation switches.
// Loaded at the first tap of the HUD's settings button and kept for the run; the UI service initialises
// it once after loading, and every close of the language list initialises it again. Everything that must
// keep its order runs on the scene's own command queue. The user id goes to the label and the clipboard,
// never to the log.

#include <vector>

#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_controller.h"
#include "platform/async/task.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/i_clickable.h"
#include "ui/localization/languages.h"

namespace platform {
class Prefab;
}
namespace platform::ui {
class Button;
}

namespace hollin {

class GameSettingsSceneView;
class LanguageSetup;
class SettingsGeneralTabView;
class SettingsNotificationsTabView;
class SettingsSupportTabView;
class Tab;
class TabGroup;

class GameSettingsSceneController final
    : public ASceneController<GameSettingsSceneController, GameSettingsSceneView> {
 public:
  static constexpr auto UI_STATE = hollin::UIState::PopupDefault;
  static constexpr const char* MUSIC_SETTING_KEY = "MUSIC_SETTING_KEY";
  static constexpr const char* SOUND_SETTING_KEY = "SOUND_SETTING_KEY";
  static constexpr const char* HAPTIC_SETTING_KEY = "HAPTIC_SETTING_KEY";
  static constexpr const char* PRIVACY_URL_KEY = "privacy_url";
  static constexpr const char* TERMS_URL_KEY = "terms_url";

  hollin::UIState UIState() const override { return UI_STATE; }

  void Init() override;
  void ReInitSettings();
  void OnTabFocus(IClickable& tab);
  void RefreshGeneralTab();
  void RefreshNotificationsTab();
  void RefreshSupportTab();
  void ShowLanguageSelect(IClickable& button);
  void OnLanguageSelected(Languages language);
  void ChangeMusicSlider(float value);
  void ChangeSoundSlider(float value);
  void ChangeHapticToggle(bool on);
  // The sign-in dialog, then the save-conflict check as an interruption, then the cloud panel.
  platform::async::Task<> ShowCloudSignIn();
  // The sign-out confirmation, then the cloud panel.
  platform::async::Task<> CloudSignOut();
  void CopyUserId();
  void RefreshCloudPanel();
  // Stores the player's consent to personalised ads and passes it to the ads provider at once.
  void PersonalAdsToggle(bool enabled);
  void HandlePrivacyPolicyTapped();
  void HandleTermsOfUseTapped();
  void HandleSupportTapped();
  void HandleDiscordTapped();
  void OnCloseTapped();

  void OnCloudSignInTapped();
  void OnCloudSignOutTapped();
  void RunQueue();
};

class GameSettingsSceneView final
    : public AnimatedSceneView<GameSettingsSceneView, GameSettingsSceneController> {
 public:
  // Wired by the scene builder.
  std::vector<platform::Ptr<platform::ui::Button>> closeButtons;
  platform::Ptr<TabGroup> tabGroup;
  platform::Ptr<Tab> generalTab;
  platform::Ptr<Tab> notificationsTab;
  platform::Ptr<Tab> supportTab;
  platform::Ptr<SettingsGeneralTabView> generalTabView;
  platform::Ptr<SettingsNotificationsTabView> notificationsTabView;
  platform::Ptr<SettingsSupportTabView> supportTabView;
  // The language list's template (its root carries a LanguageSelectView).
  const platform::Prefab* languageSelectViewTemplate = nullptr;
  const LanguageSetup* languageSetup = nullptr;

  bool HasGeneralFocus() const;
  bool HasNotificationsFocus() const;
  bool HasSupportFocus() const;
  void SetGeneralTab();
};

}  // namespace hollin
