// The settings popup in the booted game with the real content: what it shows on a first start, that
// its initialisation binds every control once however often it runs, the switches and their stored
// choices, the cloud account panel and the addresses it opens.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/ads_manager.h"
#include "frame/boot/boot_scene_controller.h"
#include "frame/commands/command_queue.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/utils/init_graphics_command.h"
#include "messaging/i_settings_tabs_hook.h"
#include "messaging/local_notification_settings_toggle.h"
#include "messaging/settings_notifications_tab_view.h"
#include "messaging/settings_support_tab_view.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/render/pipeline_settings.h"
#include "platform/testing/sdk_scripts.h"
#include "save/firebase/firebase_service.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/cloud_dialogs/cloud_sign_in_scene_controller.h"
#include "ui/cloud_dialogs/cloud_sign_out_scene_controller.h"
#include "ui/hud/i_hud_screens_hook.h"
#include "ui/settings/customisation_settings_toggle.h"
#include "ui/settings/game_settings_scene_controller.h"
#include "ui/settings/settings_customisation_tab_view.h"
#include "ui/settings/settings_general_tab_view.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tab_group.h"

namespace hollin {
namespace {

// Takes the place of the notifications module behind the settings. The order of the two groups
// matters, because the tests take toggles[0] as the daily and toggles[1] as the energy switch. The
// first string of a group is its id and also the PlayerPrefs key under which its switch is stored.
struct NotificationsDouble final : ISettingsTabsHook {
  // Set it before Open(), or call ReInitSettings() after a change, so that the switches are made
  // with the new value.
  bool granted = true;
  int notificationRefreshes = 0;
  std::vector<LocalNotificationSettingsGroup> SettingsGroups() const override {
    return {{"DAILY_NOTIFICATIONS", "notification_group_daily"},
            {"ENERGY_NOTIFICATIONS", "notification_group_energy"}};
  }
  bool IsNotificationPermissionGranted() const override { return granted; }
  // Only counts the request and puts nothing into the queue.
  void QueueRefreshNotificationsTab(CommandQueue& /*queue*/) override { ++notificationRefreshes; }
};

// Boots the game with the notifications double in place and opens the settings through the HUD's
// hook. View(), General() and the lookups built on them dereference the scene controller
// unchecked, so a test has to call Open() before using them.
class SettingsTest : public testing::GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    // The pipeline settings are shared by the whole process. Resetting them here and in TearDown()
    // keeps a test that turns shadows off from changing the start of the next one.
    platform::render::RenderPipeline::ResetSettings();
    // The hook now points at a member of this fixture, so TearDown() has to take it out before the
    // fixture is destroyed.
    Hook<ISettingsTabsHook>::Set(&notifications);
  }
  void TearDown() override {
    Hook<ISettingsTabsHook>::Reset();
    platform::render::RenderPipeline::ResetSettings();
    GameBootFixture::TearDown();
    // Comes after the base teardown, so the services can use the backend until they are gone. The
    // default is cleared before the backend is destroyed, otherwise it would point at a dead
    // object for a moment. Without UseBackend() the pointer is empty and its reset does nothing.
    platform::cloud::Backend::SetDefault(nullptr);
    backend_.reset();
  }

  // A local cloud backend for the boot's anonymous sign-in; it outlives the services.
  platform::cloud::LocalBackend& UseBackend() {
    // Has to be called before Open(), because the boot signs in with whatever default backend is
    // set by then. The database and the client folder lie under dataDir(), which keeps server and
    // device state apart from each other but inside the test's own folder.
    platform::cloud::LocalBackend::Options options;
    options.databaseFile = dataDir() / "server" / "cloud.sqlite";
    options.clientFolder = dataDir() / "device";
    options.seedFile = dataDir() / "no-seed.json";
    backend_ = std::make_unique<platform::cloud::LocalBackend>(options);
    platform::cloud::Backend::SetDefault(backend_.get());
    return *backend_;
  }

  // Boots and opens the settings the way the HUD's settings button does.
  GameSettingsSceneController& Open() {
    // Boots only when no finished boot is there, so a test may call Boot() itself first, as the
    // personal ads test does for its second start.
    if (BootSceneController::Get() == nullptr || !BootSceneController::Get()->LoadingComplete()) {
      EXPECT_TRUE(Boot());
    }
    Hook<IHudScreensHook>::Get().QueueShowSettings(queue_);
    // The opening goes on over later frames, which RunUntil() below supplies.
    auto shown = queue_.Execute();
    EXPECT_TRUE(RunUntil([] {
      return GameSettingsSceneController::Get() != nullptr && GameSettingsSceneController::Get()->IsOpen();
    }));
    Step(30);
    return *GameSettingsSceneController::Get();
  }

  GameSettingsSceneView& View() { return *GameSettingsSceneController::Get()->View(); }
  SettingsGeneralTabView& General() { return *View().generalTabView; }
  std::vector<LocalNotificationSettingsToggle*> NotificationToggles() {
    // The `true` includes inactive objects. The settings open on the general tab, so the switches
    // of the notifications tab could be missed without it. The pointers hold only until the next
    // ReInitSettings(), which makes the switches anew.
    return View().notificationsTabView->GetComponentsInChildren<LocalNotificationSettingsToggle>(true);
  }
  CustomisationSettingsToggle& Customisation(const std::string& code) {
    for (auto* toggle : View().GetComponentsInChildren<CustomisationSettingsToggle>(true)) {
      if (toggle->customisationOptionCode == code) return *toggle;
    }
    // Throwing ends the test with the missing code in the message, where a returned reference
    // would have nothing to refer to.
    throw std::logic_error("no customisation switch for " + code);
  }

  NotificationsDouble notifications;

 private:
  CommandQueue queue_;
  std::unique_ptr<platform::cloud::LocalBackend> backend_;
};

TEST_F(SettingsTest, AFirstStartShowsEverythingOnAndTheGeneralTab) {
  Open();
  EXPECT_TRUE(View().HasGeneralFocus());
  EXPECT_FLOAT_EQ(General().musicSlider->value(), 1);
  EXPECT_FLOAT_EQ(General().soundSlider->value(), 1);
  EXPECT_TRUE(General().hapticToggle->isOn());
  EXPECT_TRUE(Customisation("CUSTOMISATION_SHADOWS").toggle->isOn());
  EXPECT_TRUE(Customisation("CUSTOMISATION_HIGH_FPS_MODE").toggle->isOn());
  // The one switch checked here that starts off.
  EXPECT_FALSE(Customisation("CUSTOMISATION_LOW_FEEDBACK_MODE").toggle->isOn());
  EXPECT_TRUE(Customisation("CUSTOMISATION_WIGGLE_HINT").toggle->isOn());
  const auto toggles = NotificationToggles();
  // Must be an ASSERT, since the next lines index both entries.
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[0]->groupId, "DAILY_NOTIFICATIONS");
  EXPECT_EQ(toggles[1]->groupId, "ENERGY_NOTIFICATIONS");
  for (auto* toggle : toggles) EXPECT_TRUE(toggle->toggle->isOn()) << toggle->groupId;
  // The anonymous player of the boot is offered the sign-in; the id line names that player.
  EXPECT_TRUE(General().cloudSignInPanel->activeSelf());
  EXPECT_FALSE(General().cloudSignOutPanel->activeSelf());
}

// Every close of the language list runs the initialisation again.
TEST_F(SettingsTest, RepeatedInitialisationLeavesOneBindingPerControl) {
  GameSettingsSceneController& controller = Open();
  // If each run added its listeners to the old ones, the counts below would be at least 3 instead
  // of 1.
  for (int i = 0; i < 3; ++i) controller.ReInitSettings();
  Step(5);
  for (const auto& close : View().closeButtons) EXPECT_EQ(close->onClick.size(), 1u);
  EXPECT_EQ(View().tabGroup->OnFocus.size(), 1u);
  EXPECT_EQ(General().musicSlider->onValueChanged.size(), 1u);
  EXPECT_EQ(General().hapticToggle->onValueChanged.size(), 1u);
  EXPECT_EQ(General().cloudSignInButton->onClick.size(), 1u);
  EXPECT_EQ(General().copyUserIdButton->onClick.size(), 1u);
  EXPECT_EQ(View().supportTabView->privacyPolicyButton->onClick.size(), 1u);
  EXPECT_EQ(NotificationToggles().size(), 2u) << "the switches are made anew, not added";

  // One tab change, one refresh.
  View().tabGroup->SetTab(*View().notificationsTab);
  Step(2);
  // The counter has run since SetUp(), so 1 also shows that neither the opening nor the three
  // repeated initialisations asked for a refresh.
  EXPECT_EQ(notifications.notificationRefreshes, 1);

  View().closeButtons.back()->onClick.Invoke();
  Step(30);
  EXPECT_FALSE(controller.IsOpen());
}

TEST_F(SettingsTest, NotificationSwitchesStoreTheirGroupAndAreLockedWithoutPermission) {
  notifications.granted = false;
  // Stored before the settings open, so the energy switch has to pick up the 0 when it is made.
  // The test stores nothing for the daily group, whose switch is expected to start on.
  platform::PlayerPrefs::SetInt("ENERGY_NOTIFICATIONS", 0);
  Open();
  auto toggles = NotificationToggles();
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_TRUE(toggles[0]->toggle->isOn());
  EXPECT_FALSE(toggles[1]->toggle->isOn());
  // Locking leaves the shown value alone: the switches differ in isOn() but are both dimmed and
  // not interactable.
  for (auto* toggle : toggles) {
    EXPECT_FALSE(toggle->toggle->interactable()) << toggle->groupId;
    EXPECT_LT(toggle->canvasGroup->alpha, 1) << toggle->groupId << " is dimmed";
  }

  notifications.granted = true;
  GameSettingsSceneController::Get()->ReInitSettings();
  Step(2);
  // Fetched again because the initialisation replaced the switches; the old pointers must not be
  // used any more.
  toggles = NotificationToggles();
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_TRUE(toggles[0]->toggle->interactable());
  // Each switch is set to the opposite of what it shows, so both calls are real changes.
  toggles[0]->toggle->set_isOn(false);
  toggles[1]->toggle->set_isOn(true);
  // The fallback given to GetInt is the opposite of the expected value, so a key that was never
  // written fails the check. The other tests of stored choices do the same.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("DAILY_NOTIFICATIONS", 1), 0);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("ENERGY_NOTIFICATIONS", 0), 1);
}

TEST_F(SettingsTest, CustomisationSwitchesApplyAtOnceAndShadowsStayOffAtTheNextGraphicsStart) {
  Open();
  Customisation("CUSTOMISATION_SHADOWS").toggle->set_isOn(false);
  // There is no Step() between the switch and this check: the change has to take effect within
  // set_isOn().
  EXPECT_FALSE(platform::render::RenderPipeline::settings().mainLightCastShadows);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("CUSTOMISATION_SHADOWS", 1), 0);
  Customisation("CUSTOMISATION_HIGH_FPS_MODE").toggle->set_isOn(false);
  EXPECT_EQ(platform::Application::targetFrameRate, 30);
  Customisation("CUSTOMISATION_HIGH_FPS_MODE").toggle->set_isOn(true);
  EXPECT_EQ(platform::Application::targetFrameRate, 60);

  // A new run: the pipeline starts with shadows on, and the graphics start applies the stored "off".
  platform::render::RenderPipeline::ResetSettings();
  InitGraphicsCommand().Execute();
  EXPECT_FALSE(platform::render::RenderPipeline::settings().mainLightCastShadows);
}

TEST_F(SettingsTest, VolumesAndVibrationAreStoredAndShownAgainAtTheNextOpening) {
  GameSettingsSceneController& controller = Open();
  General().musicSlider->set_value(0.25f);
  General().hapticToggle->set_isOn(false);
  Step(2);
  EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("MUSIC_SETTING_KEY", 1), 0.25f);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("HAPTIC_SETTING_KEY", 1), 0);
  // Puts the controls out of line with the stored 0.25 and 0 without telling their listeners, so
  // nothing is written. The old values can then only come back if RefreshGeneralTab() reads them
  // from the store.
  General().musicSlider->SetValueWithoutNotify(1);
  General().hapticToggle->SetIsOnWithoutNotify(true);
  controller.RefreshGeneralTab();
  Step(2);
  EXPECT_FLOAT_EQ(General().musicSlider->value(), 0.25f);
  EXPECT_FALSE(General().hapticToggle->isOn());
}

TEST_F(SettingsTest, TheUserIdIsShownAndCopiedAndAnEmptyOneCopiesNothing) {
  Open();
  // This test sets up no cloud backend, so it accepts a boot with or without a user and derives
  // its expectations from what it finds.
  const std::optional<std::string> user = FirebaseService::Get().GetUserId();
  if (user) {
    EXPECT_EQ(General().userIdLabel->text(), "User ID: " + *user);
  } else {
    EXPECT_EQ(General().userIdLabel->text(), "User ID: ");
  }
  // Text is put there first so that an empty id shows up too: without a user the clipboard has to
  // end up as an empty string, not with this text still in it.
  platform::Application::set_clipboard("left over");
  General().copyUserIdButton->onClick.Invoke();
  EXPECT_EQ(platform::Application::clipboard(), user.value_or(""));
}

TEST_F(SettingsTest, SignInRunsTheDialogThenTheSaveCheckThenTurnsThePanel) {
  // Before Open(), so that the boot's anonymous sign-in meets this backend.
  UseBackend();
  GameSettingsSceneController& controller = Open();
  // The anonymous sign-in may end later than the boot, so the panel is refreshed only once it is
  // through.
  ASSERT_TRUE(RunUntil([] { return FirebaseService::Get().IsLoggedInAnonymously(); }, 1200));
  controller.RefreshCloudPanel();
  EXPECT_TRUE(General().cloudSignInPanel->activeSelf()) << "an anonymous player is offered the sign-in";

  // The returned handle stands for the whole flow, which waits over many frames for the dialog.
  // Its completion is checked twice: not yet while the dialog is open, then after the button and
  // the save check.
  auto signIn = controller.ShowCloudSignIn();
  ASSERT_TRUE(RunUntil([] {
    return CloudSignInSceneController::Get() != nullptr && CloudSignInSceneController::Get()->IsOpen();
  }));
  EXPECT_FALSE(signIn.IsCompleted());
  CloudSignInSceneController::Get()->View()->googleButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return signIn.IsCompleted(); }, 1200)) << "the save check ends the flow";
  EXPECT_TRUE(FirebaseService::Get().IsLoggedIn());
  EXPECT_FALSE(General().cloudSignInPanel->activeSelf());
  EXPECT_TRUE(General().cloudSignOutPanel->activeSelf());

  // Signing out follows the same pattern, with the confirm button in place of the provider's, and
  // must turn the panels back to where they started.
  auto signOut = controller.CloudSignOut();
  ASSERT_TRUE(RunUntil([] {
    return CloudSignOutSceneController::Get() != nullptr && CloudSignOutSceneController::Get()->IsOpen();
  }));
  CloudSignOutSceneController::Get()->View()->confirmButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return signOut.IsCompleted(); }));
  EXPECT_TRUE(General().cloudSignInPanel->activeSelf());
  EXPECT_FALSE(General().cloudSignOutPanel->activeSelf());
}

TEST_F(SettingsTest, ThePersonalAdsSwitchReachesTheAdsProviderAtOnceAndAtTheNextStart) {
  // An optional, so that the simulated SDK can be replaced in the middle of the test. It is built
  // before Open(), since the boot makes the ads provider that reports the consent to it.
  std::optional<platform::testing::SimAds> sdk(std::in_place);
  Open();
  platform::ui::Toggle& personalAds = *View().supportTabView->personalAdsToggle;
  EXPECT_TRUE(personalAds.interactable());
  EXPECT_TRUE(personalAds.isOn()) << "a fresh install allows personalised ads";
  // Compared as an optional, so an empty consent fails as well as a wrong one.
  EXPECT_EQ(sdk->Consent(), std::optional<bool>(true));

  personalAds.set_isOn(false);
  EXPECT_EQ(sdk->Consent(), std::optional<bool>(false)) << "withdrawn at once";
  // Saved at once: what the file holds comes back.
  platform::PlayerPrefs::WaitForSave();
  // Reloading replaces the values in memory with those of the file. It has to follow
  // WaitForSave(), because a write still under way could leave the older file to be read.
  platform::PlayerPrefs::Reload();
  EXPECT_EQ(platform::PlayerPrefs::GetInt(AdsManager::COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY, 1), 0);

  // The next start: a new ads SDK is told the stored choice when its provider is made, and the switch
  // shows it.
  Services::Clear();
  // Placed after Services::Clear(), so the old services are gone before the SDK they used is
  // destroyed, and before Boot(), so the new provider reports to the new SDK.
  sdk.emplace();
  ASSERT_TRUE(Boot());
  EXPECT_EQ(sdk->Consent(), std::optional<bool>(false));
  Open();
  EXPECT_FALSE(View().supportTabView->personalAdsToggle->isOn());
  View().supportTabView->personalAdsToggle->set_isOn(true);
  EXPECT_EQ(sdk->Consent(), std::optional<bool>(true));
  EXPECT_EQ(platform::PlayerPrefs::GetInt(AdsManager::COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY, 0), 1);
}

// The addresses are checked in one place (OpenRemoteAddress, tested with the consent screen); here the
// shipped defaults open from the support tab.
TEST_F(SettingsTest, PrivacyAndTermsOpenTheirRemoteAddresses) {
  Open();
  // The new entries are looked up from this count on, so addresses opened earlier do not disturb
  // the test.
  const std::size_t before = platform::Application::openedUrls().size();
  View().supportTabView->privacyPolicyButton->onClick.Invoke();
  View().supportTabView->termsOfUseButton->onClick.Invoke();
  ASSERT_EQ(platform::Application::openedUrls().size(), before + 2);
  EXPECT_EQ(platform::Application::openedUrls()[before], "https://hollin.example/privacy");
  EXPECT_EQ(platform::Application::openedUrls()[before + 1], "https://hollin.example/terms");
}

}  // namespace
}  // namespace hollin
