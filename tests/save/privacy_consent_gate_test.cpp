/*
 * Drives the splash screen through its real controllers and checks that its buttons stay locked
 * until consent is stored, then what each button does. The fixture puts a recording UI behind the
 * UI service hook, so opening or hiding a scene leaves a line in `ui.loads` that the tests
 * compare. Consent itself lives in the player prefs, which a test sets before it loads the splash,
 * because the splash decides on loading whether to ask.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/services/services.h"
#include "platform/canvas/button.h"
#include "platform/engine/player_prefs.h"
#include "save/firebase/cloud_sign_in_dialog_hook.h"
#include "save/firebase/firebase_service.h"
#include "save/splash/game_splash_scene_controller.h"
#include "save/splash/privacy_consent_scene_controller.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// The UI service as far as the splash needs it: loads are recorded, and made when asked to.
class RecordingUi final : public IGameUIService {
 public:
  bool Exists() const override { return true; }
  platform::async::Task<> Load(const SceneRef& scene, bool, bool shouldShow) override {
    // The request is recorded before the check below, so asking for a scene that is already loaded
    // still shows up in `loads`.
    loads.push_back(scene.sceneName + (shouldShow ? " shown" : ""));
    if (SceneHandler::Has(scene.type)) return {};
    return SceneHandler::LoadController(scene);
  }
  void Hide(const SceneRef& scene, bool) override { loads.push_back("hide " + scene.sceneName); }
  std::vector<std::string> loads;
};

// What the splash's buttons reach in the layers above: the button sound and the sign-in dialog.
class ButtonsRecorder final : public IAudioStateHook, public ICloudSignInDialogHook {
 public:
  void PlayConfirmSound() override { calls.push_back("btn_confirm"); }
  platform::async::Task<> ShowSignInDialog() override {
    calls.push_back("sign-in dialog");
    return {};
  }
  std::vector<std::string> calls;
};

class PrivacyConsentGateTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    Hook<IGameUIService>::Set(&ui);
  }
  void TearDown() override {
    // The UI hook holds the address of the fixture's own `ui` member, so it has to be cleared
    // before the fixture is destroyed.
    ResetFrameHooks();
    SceneHandler::Reset();
    GameServicesFixture::TearDown();
  }

  GameSplashSceneController& LoadSplash() {
    auto loaded = SceneHandler::LoadController<GameSplashSceneController>();
    // Waits for both the load task and the registered controller, since the return below
    // dereferences `Get()`. The two extra steps let the splash act on the stored consent before a
    // caller reads the buttons or `ui.loads`.
    EXPECT_TRUE(
        RunUntil([&] { return loaded.IsCompleted() && GameSplashSceneController::Get() != nullptr; }));
    Step(2);
    return *GameSplashSceneController::Get();
  }
  // Needs a loaded splash. Both buttons must agree, so the state of the play button can stand for
  // the pair.
  bool ButtonsInteractable() {
    const GameSplashSceneView& view = *GameSplashSceneController::Get()->View();
    EXPECT_EQ(view.playButton->interactable(), view.signInButton->interactable());
    return view.playButton->interactable();
  }

  RecordingUi ui;
};

TEST_F(PrivacyConsentGateTest, TheSplashAsksForConsentUntilThePlayerGaveIt) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool asked;
  };
  // Consent means exactly the stored value 1: with 2 the key exists, yet the screen is still shown
  // and the buttons stay locked.
  const Case cases[] = {{"first start", std::nullopt, true}, {"not 1", 2, true}, {"given", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case stored; without this the outcome would depend on the order of
    // the cases.
    platform::PlayerPrefs::DeleteKey(GameSplashSceneController::PRIVACY_CONSENT_KEY);
    if (c.stored) platform::PlayerPrefs::SetInt(GameSplashSceneController::PRIVACY_CONSENT_KEY, *c.stored);
    ui.loads.clear();

    LoadSplash();
    EXPECT_EQ(ui.loads,
              c.asked ? std::vector<std::string>{"PrivacyConsent shown"} : std::vector<std::string>{});
    EXPECT_EQ(ButtonsInteractable(), !c.asked);
    // Closes the splash and any consent screen, so the next case loads new controllers instead of
    // finding the old ones.
    for (ISceneController* controller : SceneHandler::Controllers()) controller->Close().Forget();
    Step(2);
  }
}

TEST_F(PrivacyConsentGateTest, ConfirmingTheConsentUnlocksTheSplashAndIsRemembered) {
  LoadSplash();
  ASSERT_FALSE(ButtonsInteractable());
  PrivacyConsentSceneController* consent = PrivacyConsentSceneController::Get();
  ASSERT_NE(consent, nullptr);

  consent->View()->confirmButton->onClick.Invoke();
  // No step runs between the tap and this check, so the buttons must unlock within the click
  // itself. The screen may take further frames to close, hence the wait below.
  EXPECT_TRUE(ButtonsInteractable());
  ASSERT_TRUE(RunUntil([] { return PrivacyConsentSceneController::Get() == nullptr; }))
      << "the screen closes";
  // Reading after a reload shows that the consent was saved, not just held in memory.
  platform::PlayerPrefs::Reload();
  EXPECT_EQ(platform::PlayerPrefs::GetInt(GameSplashSceneController::PRIVACY_CONSENT_KEY), 1);
}

TEST_F(PrivacyConsentGateTest, PlayLeavesTheSplashWithTheButtonSoundAndSignInOpensTheDialog) {
  platform::PlayerPrefs::SetInt(GameSplashSceneController::PRIVACY_CONSENT_KEY, 1);
  ButtonsRecorder recorder;
  Hook<IAudioStateHook>::Set(&recorder);
  Hook<ICloudSignInDialogHook>::Set(&recorder);
  Services::Register<FirebaseService>();
  const GameSplashSceneView& view = *LoadSplash().View();
  ASSERT_TRUE(ButtonsInteractable());
  // Drops whatever loading the splash recorded, so the checks below see just the effects of the
  // two taps.
  ui.loads.clear();

  view.signInButton->onClick.Invoke();
  Step();
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"sign-in dialog"});
  EXPECT_EQ(ui.loads, std::vector<std::string>{}) << "signing in keeps the splash";

  view.playButton->onClick.Invoke();
  Step();
  // `calls` is not cleared between the taps: the confirm sound comes second, which also shows that
  // signing in did not play it.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"sign-in dialog", "btn_confirm"}));
  EXPECT_EQ(ui.loads, std::vector<std::string>{"hide GameSplash"});
  // `recorder` is a local of this test, so the hook must let go of it before the body ends.
  Hook<ICloudSignInDialogHook>::ResetIf(&recorder);
  Services::Clear();
}

}  // namespace
}  // namespace hollin
