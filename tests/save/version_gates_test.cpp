/*
 * Drives the version and device checks with remote values from a local file and a chosen app
 * version and memory size. One recorder stands behind the popup, store, interruption, tracking and
 * translation hooks, and the tests compare what it collected. The boot check must stay pending
 * while the force update screen is up, whereas the check after loading only schedules its popups.
 * The recorder lives for a whole test, so the case loops clear the parts they compare before each
 * run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "platform/canvas/button.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "save/remote_config/remote_config_service.h"
#include "save/version_gates/client_version_checks_command.h"
#include "save/version_gates/force_update_scene_controller.h"
#include "save/version_gates/show_patch_notes_command.h"
#include "save/version_gates/show_soft_update_available_popup_command.h"
#include "save/version_gates/store_page_hook.h"
#include "save/version_gates/version_and_device_checks_command.h"
#include "save/version_gates/version_gate_popups_hook.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

constexpr const char* STORE_URL = "https://store.example/hollin";

// Stands in for the UI's popups, the interruption service and tracking.
class GateRecorder final : public IVersionGatePopupsHook,
                           public IStorePageHook,
                           public IGameplayInterruptionHook,
                           public ITrackingHook,
                           public ILocalizationHook {
 public:
  std::string Translate(std::string_view key) const override {
    for (const std::string& text : texts) {
      if (text == key) return "text of " + text;
    }
    // An unknown key comes back unchanged, so a caller can detect a missing translation by
    // comparing the result with the key.
    return std::string(key);
  }
  platform::async::Task<> ShowDeviceNotSupported() override {
    ++deviceNotSupported;
    return {};
  }
  platform::async::Task<bool> ShowSoftUpdateAvailable() override {
    // The answer is ready at once, so the soft update command can finish without a frame being
    // stepped.
    return platform::async::Task<bool>::FromResult(chooseUpdate);
  }
  void OpenStorePage() override { ++storePages; }
  void ScheduleInterruption(std::shared_ptr<ICommand> command, int priority) override {
    scheduled.emplace_back(std::move(command), priority);
  }
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    // Keeps the event name and the value of its first parameter, without the parameter's name:
    // "endcheckforceupdate True". Further parameters are dropped.
    events.push_back(std::string(name) + (parameters.empty() ? "" : " " + parameters[0].second));
  }
  int deviceNotSupported = 0;
  int storePages = 0;
  bool chooseUpdate = false;
  std::vector<std::pair<std::shared_ptr<ICommand>, int>> scheduled;
  std::vector<std::string> events;
  std::vector<std::string> texts;
};

class VersionGatesTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    Hook<IVersionGatePopupsHook>::Set(&recorder);
    Hook<IStorePageHook>::Set(&recorder);
    Hook<IGameplayInterruptionHook>::Set(&recorder);
    Hook<ITrackingHook>::Set(&recorder);
    Hook<ILocalizationHook>::Set(&recorder);
  }
  // The hooks hold the address of a member of this fixture, so they must let go of it before the
  // fixture is destroyed. The base class comes last, after services and scenes are cleared.
  void TearDown() override {
    Hook<IVersionGatePopupsHook>::Reset();
    Hook<IStorePageHook>::Reset();
    ResetFrameHooks();
    Services::Clear();
    SceneHandler::Reset();
    GameServicesFixture::TearDown();
  }

  // A fresh run of the remote configuration with these values (the developer's local file).
  void RemoteValues(const std::string& json) {
    // This drops every registered service, so a test has to start its other services after calling
    // this. The file is written before the service starts, and the temporary stream has closed it
    // by then.
    Services::Clear();
    std::ofstream(dataDir() / "remote_config.json") << json;
    StartService<RemoteConfigService>();
  }
  // Changes two fields of the current profile and keeps the rest. Leaving out the memory size sets
  // it back to 4096 rather than keeping an earlier value.
  void RunningOn(const std::string& version, int memoryMB = 4096) {
    platform::DeviceProfile profile = platform::Device::profile();
    profile.appVersion = version;
    profile.systemMemoryMB = memoryMB;
    platform::Device::Set(profile);
  }

  GateRecorder recorder;
};

TEST_F(VersionGatesTest, BootChecksHoldAnOutdatedVersionAtTheForceUpdateScreen) {
  struct Case {
    const char* name;
    const char* running;
    int memoryMB;
    std::string remote;
    bool forceUpdate;
    bool supported;
  };
  // Versions compare part by part, and a minimum may leave out the build: 1.4.2 passes 1.4 but
  // fails 1.4.3. A blank or unparsable minimum holds nobody back, not even 0.1. The memory limit
  // arrives as a quoted number, and 1024 is below 2048.
  const Case cases[] = {
      {"up to date", "1.4.2", 4096, R"({"min_client_version": "1.4"})", false, true},
      {"below the minimum", "1.3.9", 4096, R"({"min_client_version": "1.4"})", true, true},
      {"below a minimum build", "1.4.2", 4096, R"({"min_client_version": "1.4.3"})", true, true},
      {"no minimum", "0.1", 4096, R"({"min_client_version": " "})", false, true},
      {"a minimum that is no version", "0.1", 4096, R"({"min_client_version": "soon"})", false, true},
      {"too little memory", "1.4.2", 1024, R"({"min_supported_system_memory_mb": "2048"})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunningOn(c.running, c.memoryMB);
    RemoteValues(c.remote);
    recorder.events.clear();
    recorder.deviceNotSupported = 0;

    // The command is a temporary that is gone after this statement, while its task may still be
    // waiting for the screen. The task must therefore not depend on the command object once it is
    // suspended.
    const platform::async::Task<> checks = VersionAndDeviceChecksCommand().Execute({});
    Step(30);
    ASSERT_EQ(checks.IsCompleted(), !c.forceUpdate);
    if (c.forceUpdate) {
      ForceUpdateSceneController* screen = ForceUpdateSceneController::Get();
      ASSERT_NE(screen, nullptr);
      EXPECT_EQ(recorder.events.size(), 2u) << "the device check waits for the screen";
      // Hiding the screen lets the pending task go on to the device check. That is why the full
      // list of four events below is the same for held and unheld cases, apart from the outcomes.
      screen->Hide();
      ASSERT_TRUE(RunUntil([&] { return checks.IsCompleted(); }));
      EXPECT_EQ(ForceUpdateSceneController::Get(), nullptr) << "Hide closes the screen";
    }
    const std::string outdated = c.forceUpdate ? "True" : "False";
    const std::string supported = c.supported ? "True" : "False";
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"startcheckforceupdate", "endcheckforceupdate " + outdated,
                                        "startdevicesupportcheck", "isdevicesupported " + supported}));
    EXPECT_EQ(recorder.deviceNotSupported, c.supported ? 0 : 1);
  }
}

TEST_F(VersionGatesTest, LoadingCompleteShowsPatchNotesAfterAnUpdateAndOffersANewerVersion) {
  struct Case {
    const char* name;
    std::optional<std::string> lastRun;
    const char* latest;
    std::optional<std::string> patchNotesTitle;
    bool softUpdate;
    bool notesTranslated = true;
  };
  // Notes need a stored version older than the running one, so a new player and a return from 1.4
  // get none. The title key follows the running version, whether the last run was 1.2 or 0.9. The
  // soft update depends on the remote value alone: 1.4 is newer than 1.3.5, while 1.3.5 itself or
  // an empty value offers nothing.
  const Case cases[] = {
      {"a new player", std::nullopt, "", std::nullopt, false},
      {"the same version", "1.3", "1.3.5", std::nullopt, false},
      {"updated from 1.2", "1.2", "", "patchnotes_1_3_title_1", false},
      {"updated from 0.9", "0.9", "", "patchnotes_1_3_title_1", false},
      {"back from a newer version", "1.4", "", std::nullopt, false},
      {"a newer version is out", "1.3", "1.4", std::nullopt, true},
      {"updated to a version without notes", "1.2", "", std::nullopt, false, false},
  };
  RunningOn("1.3.5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteValues(std::string(R"({"latest_client_version": ")") + c.latest + "\"}");
    StartService<GameDataService>();
    PlayerInfoService& info = StartService<PlayerInfoService>();
    // Has to happen before the checks run, because they overwrite this value with the running
    // version.
    if (c.lastRun) info.SetData("clientversion", *c.lastRun);
    recorder.scheduled.clear();
    recorder.texts = {"patchnotes_1_3_title_1", "patchnotes_1_3_desc_1"};
    // Removes the description and leaves the title, so a half translated set of notes must not be
    // shown. The description has to stay last in the list for this to work.
    if (!c.notesTranslated) recorder.texts.pop_back();

    ClientVersionChecksCommand().Execute();
    ASSERT_NE(info.GetText("clientversion"), nullptr);
    // The stored version has two parts, so 1.3.5 is kept as "1.3" and a last run of "1.3" counts
    // as the same version. It is also written when the stored one was newer.
    EXPECT_EQ(*info.GetText("clientversion"), "1.3");
    std::optional<std::string> title;
    bool softUpdate = false;
    // Nothing is shown here: the commands were only handed to the interruption hook, and their
    // dynamic type tells which popup was asked for.
    for (const auto& [command, priority] : recorder.scheduled) {
      if (auto notes = std::dynamic_pointer_cast<ShowPatchNotesCommand>(command)) {
        title = notes->TitleKey();
        EXPECT_EQ(notes->DescriptionKey(), "patchnotes_1_3_desc_1");
        EXPECT_EQ(priority, ShowPatchNotesCommand::PRIORITY);
      } else if (std::dynamic_pointer_cast<ShowSoftUpdateAvailablePopupCommand>(command)) {
        softUpdate = true;
        EXPECT_EQ(priority, ShowSoftUpdateAvailablePopupCommand::PRIORITY);
      }
    }
    // An empty optional equals only another empty one, so both missing and unexpected notes fail
    // here.
    EXPECT_EQ(title, c.patchNotesTitle);
    EXPECT_EQ(softUpdate, c.softUpdate);
  }
}

TEST_F(VersionGatesTest, UpdateButtonsAreTrackedAndOpenTheStore) {
  RemoteValues(std::string(R"({"store_url": ")") + STORE_URL + "\"}");
  for (const bool update : {false, true}) {
    recorder.chooseUpdate = update;
    EXPECT_TRUE(ShowSoftUpdateAvailablePopupCommand().Execute({}).IsCompleted());
  }
  // The button belongs to a loaded scene, so frames are stepped until the controller exists.
  auto loaded = SceneHandler::LoadController<ForceUpdateSceneController>();
  ASSERT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
  ForceUpdateSceneController::Get()->View()->updateButton->onClick.Invoke();

  // Declining is tracked as well but opens nothing. The two store pages counted below come from
  // the accepted popup and the force update button.
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"updatepopup closedsoftupdate", "updatepopup clickedsoftupdate",
                                      "updatepopup clickedforceupdate"}));
  // The page itself is the UI's store helper's to pick (its own tests).
  EXPECT_EQ(recorder.storePages, 2);
  EXPECT_TRUE(platform::Application::openedUrls().empty()) << "nothing opens the remote value unchecked";
}

}  // namespace
}  // namespace hollin
