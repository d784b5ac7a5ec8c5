/*
 * Drives GameDataService::ResolveCurrentConflict against a fake cloud whose answer the test holds
 * back, and checks what is on disk, locked, logged and reloaded along the way. Passing true takes
 * the other device's document: it goes to the local files, and the reload follows once the cloud
 * write has ended or been given up. Passing false sends the local document to the cloud and leaves
 * the files alone. The fixture installs its fakes in static slots, so they go in before a service
 * starts and come out in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "platform/async/task_completion_source.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/installations.h"
#include "platform/cloud/local_backend.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/game_data/game_state_files.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// Answers each cloud write when the test says so.
class ControlledCloud final : public ICloudSaveSink {
 public:
  // Stores the document and hands out a fresh, unanswered task. A result set on pending earlier
  // goes to the source that this call replaces, so a write has to be answered after it was made.
  platform::async::Task<bool> WriteCloudSave(GameData data) override {
    written.push_back(std::move(data));
    pending = platform::async::TaskCompletionSource<bool>();
    return pending.task();
  }
  std::vector<GameData> written;
  platform::async::TaskCompletionSource<bool> pending;
};

class CountingErrorPopup final : public IErrorPopupHook {
 public:
  void ShowStorageWriteError() override { ++shown; }
  int shown = 0;
};

class SaveConflictTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    platform::cloud::LocalBackend::Options options;
    options.databaseFile = dataDir() / "server" / "cloud.sqlite";
    options.clientFolder = dataDir() / "device";
    options.seedFile = dataDir() / "no-seed.json";
    backend = std::make_unique<platform::cloud::LocalBackend>(std::move(options));
    platform::cloud::Backend::SetDefault(backend.get());
    GameDataService::SetCloudSaveSink(cloud);
    GameDataService::SetReloadAction([this] { ++reloads; });
    Hook<IErrorPopupHook>::Set(&popup);
  }
  // The static slots hold the address of popup, a lambda capturing this and a raw pointer to
  // backend. They are emptied while those objects still exist, and the services are cleared before
  // the backend is destroyed.
  void TearDown() override {
    Hook<IErrorPopupHook>::Reset();
    GameDataService::SetReloadAction(nullptr);
    GameDataService::SetCloudSaveSink(nullptr);
    Services::Clear();
    SceneHandler::Reset();
    platform::cloud::Backend::SetDefault(nullptr);
    backend.reset();
    GameServicesFixture::TearDown();
  }

  fs::path MainPath() const { return platform::Application::persistentDataPath() / "gameStateData.json"; }
  fs::path InstallationIdFile() const {
    return dataDir() / "device" / platform::cloud::ClientStore::INSTALLATION_ID_FILE;
  }

  SpinnerSceneController& LoadSpinner() {
    auto load = SceneHandler::LoadController<SpinnerSceneController>();
    EXPECT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    return *SpinnerSceneController::Get();
  }

  // The id itself is ignored; asking for it makes the client store write its file. JoinWorkers
  // waits for that background work, so the existence check does not race it. The helper returns
  // void because ASSERT_TRUE needs that.
  void MakeInstallationId() {
    platform::cloud::Installations::GetId([](std::optional<std::string>) {});
    backend->JoinWorkers();
    ASSERT_TRUE(fs::exists(InstallationIdFile()));
  }

  static GameData OtherDevicesDocument() {
    GameData document = GameData::NewDocument(1'600'000'000);
    document.deviceId = "other-device";
    document.lastRecordedUtcTime = 42;
    document.Record("playerLevelData")["level"] = 5;
    return document;
  }

  std::unique_ptr<platform::cloud::LocalBackend> backend;
  std::shared_ptr<ControlledCloud> cloud = std::make_shared<ControlledCloud>();
  CountingErrorPopup popup;
  int reloads = 0;
};

TEST_F(SaveConflictTest, TheOtherDocumentIsStoredBeforeTheReloadWhateverTheCloudAnswers) {
  enum class Answer { ConfirmsLater, Fails, NeverAnswers };
  const Answer answers[] = {Answer::ConfirmsLater, Answer::Fails, Answer::NeverAnswers};
  for (Answer answer : answers) {
    SCOPED_TRACE(static_cast<int>(answer));
    reloads = 0;
    cloud->written.clear();
    ClearLogs();
    auto& service = StartService<GameDataService>();
    SpinnerSceneController& spinner = LoadSpinner();
    MakeInstallationId();

    auto resolved = service.ResolveCurrentConflict(true, OtherDevicesDocument());
    // Three frames are enough for the local files and the start of the cloud write, while the
    // cloud task is still open. The checks below therefore see the state in between: new files on
    // disk, spinner up, saving locked, no reload yet.
    Step(3);
    EXPECT_EQ(spinner.Count(), 1);
    EXPECT_FALSE(service.IsSerializationAllowed(false)) << "saving is locked while the writes run";
    EXPECT_EQ(reloads, 0);
    const ReadGameDataResult local =
        ParseGameDataJson(*ReadWholeFile(MainPath()), *ReadWholeFile(MainPath().string() + ".chk"));
    ASSERT_EQ(local.status, ReadGameDataStatus::Success);
    EXPECT_EQ(local.data.deviceId, "");
    EXPECT_EQ(local.data.lastRecordedUtcTime, 42) << "the document as chosen, not restamped";
    EXPECT_EQ(local.data.FindRecord("playerLevelData")->at("level"), 5);
    ASSERT_EQ(cloud->written.size(), 1u);
    EXPECT_EQ(cloud->written[0].deviceId, "");
    EXPECT_FALSE(fs::exists(InstallationIdFile()));

    // ConfirmsLater answers true and Fails answers false; NeverAnswers leaves the task open, so
    // the resolution must end by its own time limit. The 11 * 60 frames below are 11 s at 60
    // frames a second, one second beyond that limit.
    if (answer != Answer::NeverAnswers) cloud->pending.TrySetResult(answer == Answer::ConfirmsLater);
    // The cloud's wait ends after 10 s of frames.
    ASSERT_TRUE(RunUntil([&] { return resolved.IsCompleted(); }, 11 * 60));
    EXPECT_TRUE(resolved.GetResult());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(spinner.Count(), 0);
    EXPECT_EQ(popup.shown, 0);
    EXPECT_EQ(loggedErrors().size(), answer == Answer::ConfirmsLater ? 0u : 1u);
    Services::Clear();
    SceneHandler::Reset();
  }
}

TEST_F(SaveConflictTest, NoReloadWhenTheLocalSaveCannotBeWritten) {
  struct Case {
    const char* name;
    bool tooNewLocalSave;
  };
  const Case cases[] = {{"the storage fails", false}, {"the local save is from a newer version", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.shown = 0;
    // Stays empty in the storage case, where there is no main file, and the later comparison then
    // expects ReadWholeFile to find none. Otherwise it holds the exact bytes that must survive.
    std::optional<std::string> before;
    if (c.tooNewLocalSave) {
      // The checksum written with it matches, so the file is intact and what stops the write is
      // the version: 11, where the saves loaded successfully elsewhere carry 10.
      const std::string json = R"({"version":11})";
      std::ofstream(MainPath(), std::ios::binary) << json;
      std::ofstream(MainPath().string() + ".chk", std::ios::binary) << ComputeGameStateChecksum(json);
      before = json;
    }
    auto& service = StartService<GameDataService>();
    const fs::path blocker = platform::Application::persistentDataPath() / "gameStateData_tmp.json.part";
    // A directory standing at the temporary file's path keeps a file from being opened there, so
    // the write fails before it reaches the main file.
    if (!c.tooNewLocalSave) fs::create_directories(blocker);
    SpinnerSceneController& spinner = LoadSpinner();

    auto resolved = service.ResolveCurrentConflict(true, OtherDevicesDocument());
    cloud->pending.TrySetResult(true);
    ASSERT_TRUE(RunUntil([&] { return resolved.IsCompleted(); }));
    EXPECT_FALSE(resolved.GetResult());
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(spinner.Count(), 0);
    EXPECT_EQ(ReadWholeFile(MainPath()), before);
    if (!c.tooNewLocalSave) {
      EXPECT_TRUE(service.IsSerializationAllowed(false)) << "the player plays on and saves again";
      fs::remove_all(blocker);
    }
    Services::Clear();
    SceneHandler::Reset();
    fs::remove(MainPath());
    fs::remove(MainPath().string() + ".chk");
  }
}

TEST_F(SaveConflictTest, AResolutionOutlivedByItsServiceEndsWithoutTouchingIt) {
  auto& service = StartService<GameDataService>();
  auto resolved = service.ResolveCurrentConflict(true, OtherDevicesDocument());
  // Ends the service while the resolution is still under way. The reference service must not be
  // used from here on, and the late answer has to finish the task with false and no reload.
  Services::Clear();
  cloud->pending.TrySetResult(true);
  ASSERT_TRUE(RunUntil([&] { return resolved.IsCompleted(); }));
  EXPECT_FALSE(resolved.GetResult());
  EXPECT_EQ(reloads, 0);
}

TEST_F(SaveConflictTest, KeepingTheLocalDocumentReplacesTheCloudCopyWithoutAReload) {
  auto& service = StartService<GameDataService>();
  service.Data().deviceId = "this-device";
  // The packer adds its flag to the document, so finding "packed" in the cloud copy shows that
  // this path runs the packers too.
  service.RegisterBeforeSerialize("boards",
                                  [](GameData& data) { data.Record("mergeGridsData")["packed"] = true; });

  auto resolved = service.ResolveCurrentConflict(false, OtherDevicesDocument());
  // No Step comes before this check: the cloud write has to start inside the
  // ResolveCurrentConflict call itself.
  ASSERT_EQ(cloud->written.size(), 1u);
  EXPECT_EQ(cloud->written[0].deviceId, "this-device");
  EXPECT_EQ(cloud->written[0].FindRecord("mergeGridsData")->at("packed"), true);
  cloud->pending.TrySetResult(true);
  ASSERT_TRUE(RunUntil([&] { return resolved.IsCompleted(); }));
  EXPECT_TRUE(resolved.GetResult());
  EXPECT_EQ(reloads, 0);
  EXPECT_FALSE(fs::exists(MainPath())) << "the local files were not touched";
}

}  // namespace
}  // namespace hollin
