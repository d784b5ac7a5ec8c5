#pragma once
// A headless engine on a fake clock, one backend database in its temporary folder, and as many
// devices (backends with their own client folders) on that file as a test asks for; after
// ServeOverNetwork, the devices reach that database through a hollin-server instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/testing/engine_fixture.h"
#include "tests/support/server_process.h"

namespace platform::cloud::testing {

class CloudFixture : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    Backend::Shutdown();
    devices_.clear();
    server_.reset();
    EngineFixture::TearDown();
  }

  std::filesystem::path DatabaseFile() const { return dataDir() / "server" / "cloud.sqlite"; }
  std::filesystem::path ClientFolder(const std::string& device) const { return dataDir() / device; }

  // Starts a hollin-server on DatabaseFile(); devices made afterwards use it.
  void ServeOverNetwork() {
    server_ = std::make_unique<ServerProcess>(DatabaseFile().parent_path());
    server_->config()["store"] = DatabaseFile().filename().string();
    ASSERT_TRUE(server_->Start()) << server_->log();
  }
  bool OverNetwork() const { return server_ != nullptr; }
  ServerProcess* server() { return server_.get(); }

  // Steps frames until `done`; over the network in real time (StepUntilInRealTime).
  bool WaitFor(const std::function<bool()>& done, int maxFrames = 0) {
    if (!OverNetwork()) return RunUntil(done, maxFrames > 0 ? maxFrames : 600);
    return StepUntilInRealTime([this](double dt) { Step(1, dt); }, done);
  }

  LocalBackend& Device(const std::string& name, LocalBackend::Options options = {}) {
    if (options.databaseFile.empty())
      options.databaseFile = OverNetwork() ? std::filesystem::path(server_->url()) : DatabaseFile();
    options.clientFolder = ClientFolder(name);
    if (options.seedFile.empty()) options.seedFile = dataDir() / "no-seed.json";
    devices_.push_back(std::make_unique<LocalBackend>(std::move(options)));
    return *devices_.back();
  }
  // Ends a device as the game closing would; its folder stays.
  void Close(LocalBackend& device) {
    std::erase_if(devices_, [&](const auto& owned) { return owned.get() == &device; });
  }

  template <class T>
  T Await(const async::Task<T>& task, int maxFrames = 0) {
    EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }, maxFrames)) << "the call did not complete";
    return task.GetResult();
  }
  void Await(const async::Task<>& task, int maxFrames = 0) {
    EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }, maxFrames)) << "the call did not complete";
    task.GetResult();
  }

  // The code the call failed with; none when it succeeded.
  template <class T>
  std::optional<ErrorCode> FailureOf(const async::Task<T>& task, int maxFrames = 0) {
    EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }, maxFrames)) << "the call did not complete";
    try {
      task.GetResult();
    } catch (const CloudException& error) {
      return error.code();
    }
    return std::nullopt;
  }

  // Overwrites the head of the root page of one table of the closed database, as a bad disk block
  // would: the file still opens, and only what reads that page finds the damage.
  void DamageRootPageOf(const std::string& table) {
    int64_t page = 0;
    int64_t pageSize = 0;
    {
      SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
      auto root = connection.Prepare("SELECT rootpage FROM sqlite_schema WHERE name = ?");
      root.BindText(1, table);
      ASSERT_TRUE(root.Step()) << "no table " << table;
      page = root.ColumnInt(0);
      auto size = connection.Prepare("PRAGMA page_size");
      ASSERT_TRUE(size.Step());
      pageSize = size.ColumnInt(0);
    }
    std::fstream file(DatabaseFile(), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp((page - 1) * pageSize);
    file << std::string(16, '\xff');
    ASSERT_TRUE(file.good());
  }

  User* SignInAnonymously(LocalBackend& device) { return Await(device.auth().SignInAnonymouslyAsync()); }
  User* SignInWith(LocalBackend& device, Provider provider) {
    auto credential = Await(ProviderSignIn::SignIn(device, provider));
    EXPECT_TRUE(credential.has_value());
    return Await(device.auth().SignInWithCredentialAsync(*credential));
  }

 private:
  std::vector<std::unique_ptr<LocalBackend>> devices_;
  std::unique_ptr<ServerProcess> server_;
};

}  // namespace platform::cloud::testing
