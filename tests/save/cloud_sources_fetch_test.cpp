/*
 * Connects the remote config and server time services to a local backend through CloudSources,
 * without FirebaseService. The fixture registers the sources before a test starts its services,
 * and each test prepares the backend first, because the services fetch from it once started. An
 * unreachable backend must leave log entries and fallback behaviour, not a stopped game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "frame/time/time_provider.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/cloud/local_backend.h"
#include "save/cloud_sources/cloud_sources.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

class CloudSourcesTest : public testing::GameServicesFixture {
 protected:
  // The base set-up runs first because the paths below come from dataDir(). Database and device
  // folder both lie in there, so a test's backend state stays out of other folders.
  void SetUp() override {
    GameServicesFixture::SetUp();
    platform::cloud::LocalBackend::Options options;
    options.databaseFile = dataDir() / "cloud.sqlite";
    options.clientFolder = dataDir() / "device";
    options.seedFile = dataDir() / "no-seed.json";
    backend = std::make_unique<platform::cloud::LocalBackend>(options);
    CloudSources::Register(*backend);
  }

  // Undoes the set-up in reverse: services stop, the sources are unregistered, and only then is
  // the backend destroyed, since both may still use it until that point.
  void TearDown() override {
    Services::Clear();
    CloudSources::Unregister();
    backend.reset();
    GameServicesFixture::TearDown();
  }

  // Matches part of a message, so a test need not know the text around it.
  bool Logged(const std::string& text) const {
    for (const auto& error : loggedErrors()) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<platform::cloud::LocalBackend> backend;
};

TEST_F(CloudSourcesTest, RemoteValuesInTheBackendDatabaseReachRemoteConfigService) {
  backend->Admin().SetRemoteValue("starting_hc_multiplier", "1.5");
  backend->Admin().SetRemoteValue("matcher_group_a", R"({"EvaluationType":0})");
  const auto& service = StartService<RemoteConfigService>();
  // The fallback 1.0 differs from the stored 1.5, so a value that was not fetched would fail here.
  EXPECT_FLOAT_EQ(service.GetFloatValue("starting_hc_multiplier", 1.0f), 1.5f);
  EXPECT_EQ(service.GetKeysByPrefix("matcher_"), std::vector<std::string>{"matcher_group_a"});
}

TEST_F(CloudSourcesTest, TheTimestampFunctionGivesReliableServerTime) {
  // An hour's offset tells server time from the device clock: the difference below must be about
  // 3600 s, where a device time would give about 0.
  backend->SetServerClockOffset(std::chrono::hours(1));
  StartService<ServerTimeService>();
  const TimeProvider provider;
  ASSERT_TRUE(provider.IsTimeReliable());
  EXPECT_NEAR((provider.GetTime().UtcDateTime() - clock().UtcNow()).TotalSeconds(), 3600.0, 1.0);
}

TEST_F(CloudSourcesTest, AnUnreachableBackendIsLoggedAndTheGameGoesOnWithoutIt) {
  backend->SetOffline(true);
  const auto& remote = StartService<RemoteConfigService>();
  StartService<ServerTimeService>();
  // Gives the failed requests frames in which to report their errors before the log is checked.
  Step(2);
  EXPECT_FALSE(TimeProvider().IsTimeReliable());
  EXPECT_FALSE(remote.HasKey("starting_hc_multiplier"));
  EXPECT_TRUE(Logged("Server time request failed: Unavailable: the backend cannot be reached (offline)"));
  EXPECT_TRUE(
      Logged("Remote configuration fetch failed: Unavailable: the backend cannot be reached (offline)"));
}

}  // namespace
}  // namespace hollin
