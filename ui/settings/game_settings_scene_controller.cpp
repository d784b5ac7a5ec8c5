/*
 * Turns input on the settings screen into work. Most handlers append a command to the scene's
 * queue and then start it through RunQueue, so the command does the work and the handler returns
 * at once. A focus change comes in through OnTabFocus, which asks the view which tab is in front
 * and queues that tab's refresh. The cloud dialogs run as coroutines outside the queue, while
 * volumes and the ads choice go straight to their services, each looked up at the moment of use
 * and checked for null.
 */
#include "ui/settings/game_settings_scene_controller.h"

#include <memory>
#include <optional>
#include <string>

#include "economy/ads/ads_manager.h"
#include "economy/ads/ads_service.h"
#include "frame/commands/action_command.h"
#include "frame/utils/task_extensions.h"
#include "messaging/i_community_link_hook.h"
#include "messaging/i_settings_tabs_hook.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/firebase/firebase_service.h"
#include "save/remote_config/open_remote_address.h"
#include "save/remote_config/remote_config_service.h"
#include "ui/audio/audio_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/language/open_language_select_command.h"
#include "ui/localization/update_language_command.h"
#include "ui/settings/init_game_settings_command.h"
#include "ui/settings/refresh_general_settings_tab_command.h"
#include "ui/settings/settings_general_tab_view.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tab_group.h"

namespace hollin {

namespace {

// The same key both finds the address in the remote configuration and is handed on with it.
// Without the configuration service the address passed is an empty string.
void OpenRemoteAddressOf(const char* key) {
  Hook<IAudioStateHook>::Get().PlayConfirmSound();
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  OpenRemoteAddress(key, remote != nullptr ? remote->GetStringValue(key) : std::string());
}

}  // namespace

// --- the view ------------------------------------------------------------------------------------

bool GameSettingsSceneView::HasGeneralFocus() const {
  // Checking the tab itself matters too: with an unwired tab, a group that returned a null focus
  // would otherwise compare equal.
  return tabGroup && generalTab && tabGroup->FocusTab() == generalTab.get();
}

bool GameSettingsSceneView::HasNotificationsFocus() const {
  return tabGroup && notificationsTab && tabGroup->FocusTab() == notificationsTab.get();
}

bool GameSettingsSceneView::HasSupportFocus() const {
  return tabGroup && supportTab && tabGroup->FocusTab() == supportTab.get();
}

void GameSettingsSceneView::SetGeneralTab() {
  if (tabGroup && generalTab) tabGroup->SetTab(*generalTab);
}

// --- the controller ------------------------------------------------------------------------------

void GameSettingsSceneController::Init() {
  // The command takes its controller and view in its constructor, so both must be reachable here
  // and not just when the queue gets to it.
  GetCommandQueue().Add(std::make_shared<InitGameSettingsCommand>());
  RunQueue();
  SceneControllerBase::Init();
}

// Starts the queue without waiting for it, so a caller must add its command first and can't count
// on its effect after this returns.
void GameSettingsSceneController::RunQueue() {
  SafeFireAndForget(GetCommandQueue().Execute());
}

// Repeats the binding work of Init without calling the base class's Init again.
void GameSettingsSceneController::ReInitSettings() {
  GetCommandQueue().Add(std::make_shared<InitGameSettingsCommand>());
  RunQueue();
}

// The argument is ignored and the group's own focus decides, so the group must have moved its
// focus before it raises the event. If no wired tab matches, nothing is queued.
void GameSettingsSceneController::OnTabFocus(IClickable& /*tab*/) {
  GameSettingsSceneView* view = View();
  if (view == nullptr) return;
  if (view->HasGeneralFocus()) {
    RefreshGeneralTab();
  } else if (view->HasNotificationsFocus()) {
    RefreshNotificationsTab();
  } else if (view->HasSupportFocus()) {
    RefreshSupportTab();
  }
}

void GameSettingsSceneController::RefreshGeneralTab() {
  GetCommandQueue().Add(std::make_shared<RefreshGeneralSettingsTabCommand>());
  RunQueue();
}

// The hook only appends its commands to the queue it is given; starting them stays with RunQueue
// here.
void GameSettingsSceneController::RefreshNotificationsTab() {
  Hook<ISettingsTabsHook>::Get().QueueRefreshNotificationsTab(GetCommandQueue());
  RunQueue();
}

void GameSettingsSceneController::RefreshSupportTab() {
  Hook<ISettingsTabsHook>::Get().QueueRefreshSupportTab(GetCommandQueue());
  RunQueue();
}

void GameSettingsSceneController::ShowLanguageSelect(IClickable& /*button*/) {
  GetCommandQueue().Add(std::make_shared<OpenLanguageSelectCommand>());
  RunQueue();
}

// The language update is queued ahead of the support tab's refresh, so the refresh comes after it
// in the queue.
void GameSettingsSceneController::OnLanguageSelected(Languages language) {
  GetCommandQueue().Add(std::make_shared<UpdateLanguageCommand>(language));
  Hook<ISettingsTabsHook>::Get().QueueRefreshSupportTab(GetCommandQueue());
  RunQueue();
}

// Called for a drag and also when the tab's refresh moves the slider to the stored volume. Without
// the audio service the value is dropped.
void GameSettingsSceneController::ChangeMusicSlider(float value) {
  if (AudioService* audio = AudioService::TryGet())
    audio->ChangeAudioValue(value, MUSIC_SETTING_KEY, "Music Volume", false);
}

void GameSettingsSceneController::ChangeSoundSlider(float value) {
  if (AudioService* audio = AudioService::TryGet())
    audio->ChangeAudioValue(value, SOUND_SETTING_KEY, "SFX Volume", false);
}

// The flag is captured by value because the action may run after this handler has returned. It is
// stored as 1 or 0, and the general tab's refresh reads only 1 as on.
void GameSettingsSceneController::ChangeHapticToggle(bool on) {
  GetCommandQueue().Add(std::make_shared<ActionCommand>(
      [on] { platform::PlayerPrefs::SetInt(HAPTIC_SETTING_KEY, on ? 1 : 0); }));
  RunQueue();
}

// Button events take a plain void method, so this wrapper starts the coroutine and lets go of its
// task.
void GameSettingsSceneController::OnCloudSignInTapped() {
  SafeFireAndForget(ShowCloudSignIn());
}

void GameSettingsSceneController::OnCloudSignOutTapped() {
  SafeFireAndForget(CloudSignOut());
}

platform::async::Task<> GameSettingsSceneController::ShowCloudSignIn() {
  FirebaseService* firebase = FirebaseService::TryGet();
  if (firebase == nullptr) co_return;
  // Awaited first, so the conflict command is created only once the dialog has finished. No result
  // is looked at: the later steps follow however the dialog ended.
  co_await firebase->ShowSignInDialog();
  // The frame's interruption hook hands back no task, so the service itself is asked and awaited.
  if (GameplayInterruptionService* interruptions = GameplayInterruptionService::TryGet())
    co_await interruptions->ScheduleInterruption(std::make_shared<HandleGameStateConflictCommand>());
  // The settle may have reloaded the game: then this screen is gone.
  if (Get() == this) RefreshCloudPanel();
}

platform::async::Task<> GameSettingsSceneController::CloudSignOut() {
  FirebaseService* firebase = FirebaseService::TryGet();
  if (firebase == nullptr) co_return;
  co_await firebase->ShowSignOutConfigDialog();
  // The controller may have been replaced while the dialog was open. Only the address is compared,
  // so no member is touched unless this is still the current controller.
  if (Get() == this) RefreshCloudPanel();
}

// Without the service or an id the fallback text is copied, so a tap overwrites the clipboard in
// either case.
void GameSettingsSceneController::CopyUserId() {
  const FirebaseService* firebase = FirebaseService::TryGet();
  const std::optional<std::string> userId = firebase != nullptr ? firebase->GetUserId() : std::nullopt;
  platform::Application::set_clipboard(userId.value_or(""));
}

// Shows one of the two panels and hides the other. Runs at each initialisation and after either
// cloud dialog, since nothing here listens for account changes.
void GameSettingsSceneController::RefreshCloudPanel() {
  GameSettingsSceneView* view = View();
  if (view == nullptr || !view->generalTabView) return;
  SettingsGeneralTabView& tab = *view->generalTabView;
  // An anonymous player counts as not signed in: the account is what the panel offers.
  const FirebaseService* firebase = FirebaseService::TryGet();
  const bool signedIn = firebase != nullptr && firebase->IsLoggedIn();
  if (tab.cloudSignInPanel) tab.cloudSignInPanel->SetActive(!signedIn);
  if (tab.cloudSignOutPanel) tab.cloudSignOutPanel->SetActive(signedIn);
}

void GameSettingsSceneController::PersonalAdsToggle(bool enabled) {
  // The manager can be missing in two ways, no service or a service that has none yet, and both
  // lead to the stored choice below.
  const AdsService* ads = AdsService::TryGet();
  AdsManager* manager = ads != nullptr ? ads->GetAdsManager() : nullptr;
  // No provider yet: the choice is only stored, and the provider is given it when it is made.
  if (manager == nullptr) {
    AdsManager::StoreCollectSensitiveData(enabled);
  } else {
    manager->SetCollectSensitiveData(enabled);
  }
}

void GameSettingsSceneController::HandlePrivacyPolicyTapped() {
  OpenRemoteAddressOf(PRIVACY_URL_KEY);
}

void GameSettingsSceneController::HandleTermsOfUseTapped() {
  OpenRemoteAddressOf(TERMS_URL_KEY);
}

void GameSettingsSceneController::HandleSupportTapped() {
  Hook<ISettingsTabsHook>::Get().QueueOpenSupport(GetCommandQueue());
  RunQueue();
}

// The popup is hidden before the action is queued, and the hook is looked up only when that action
// runs.
void GameSettingsSceneController::HandleDiscordTapped() {
  Hide();
  GetCommandQueue().Add(
      std::make_shared<ActionCommand>([] { Hook<ICommunityLinkHook>::Get().HandleDiscordButtonTapped(); }));
  RunQueue();
}

void GameSettingsSceneController::OnCloseTapped() {
  Hide();
}

}  // namespace hollin
