#pragma once
// The game's services on a headless engine with real cloud backends: one database file in the temporary
// folder and a device (a LocalBackend with its own client folder) per name. The first device is the
// app's default backend, which FirebaseService and the analytics calls use. A fixture that sets
// serveOverNetwork before SetUp puts a hollin-server on that file and gives the devices its address.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/local_backend.h"
#include "save/admin_commands/admin_commands_inbox_hook.h"
#include "save/cloud_sources/cloud_sources.h"
#include "save/firebase/cloud_sign_in_dialog_hook.h"
#include "save/firebase/firebase_service.h"
#include "save/game_data/game_data_service.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/server_process.h"

namespace hollin::testing {

class FirebaseFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    if (serveOverNetwork) {
      server_ = std::make_unique<platform::cloud::testing::ServerProcess>(dataDir() / "server");
      ASSERT_TRUE(server_->Start()) << server_->log();
    }
    backend = &Device("device");
    platform::cloud::Backend::SetDefault(backend);
    StartService<SignalBusService>();
  }

  void TearDown() override {
    Services::Clear();
    Hook<IAdminCommandsInboxHook>::Reset();
    Hook<ICloudSignInDialogHook>::Reset();
    ResetFrameHooks();
    GameDataService::SetCloudSaveSink(nullptr);
    GameDataService::SetStorageFolder(std::nullopt);
    CloudSources::Unregister();
    platform::cloud::Backend::SetDefault(nullptr);
    devices_.clear();
    server_.reset();
    GameServicesFixture::TearDown();
  }

  platform::cloud::LocalBackend& Device(const std::string& name) {
    platform::cloud::LocalBackend::Options options;
    options.databaseFile =
        server_ ? std::filesystem::path(server_->url()) : dataDir() / "server" / "cloud.sqlite";
    options.clientFolder = dataDir() / name;
    options.seedFile = dataDir() / "no-seed.json";
    devices_.push_back(std::make_unique<platform::cloud::LocalBackend>(options));
    return *devices_.back();
  }

  template <class T>
  T Await(const platform::async::Task<T>& task, int maxFrames = 1200) {
    EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }, maxFrames)) << "the task did not complete";
    return task.GetResult();
  }

  // Steps frames until `done`; over the network in real time (StepUntilInRealTime).
  bool WaitFor(const std::function<bool()>& done, int maxFrames = 600) {
    if (!server_) return RunUntil(done, maxFrames);
    return platform::cloud::testing::StepUntilInRealTime([this](double dt) { Step(1, dt); }, done);
  }

  std::string SignInAnonymously(platform::cloud::LocalBackend& device) {
    return Await(device.auth().SignInAnonymouslyAsync())->uid();
  }

  bool Logged(const std::string& text) const {
    for (const auto& error : loggedErrors()) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  }

  platform::cloud::LocalBackend* backend = nullptr;
  bool serveOverNetwork = false;

 private:
  std::vector<std::unique_ptr<platform::cloud::LocalBackend>> devices_;
  std::unique_ptr<platform::cloud::testing::ServerProcess> server_;
};

}  // namespace hollin::testing
