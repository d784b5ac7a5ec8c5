#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/cloud/analytics.h"
#include "platform/cloud/database.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/sqlite_connection.h"
#include "platform/engine/json.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

using json::Value;

class DatabaseTroubleTest : public testing::CloudFixture {};

TEST_F(DatabaseTroubleTest, ADamagedFileFailsEveryCallThroughItsTaskAndNeverStopsTheGame) {
  std::filesystem::create_directories(DatabaseFile().parent_path());
  std::ofstream(DatabaseFile(), std::ios::binary) << std::string(8192, '\x5a');
  auto& device = Device("phone");
  EXPECT_EQ(device.auth().CurrentUser(), nullptr);

  EXPECT_EQ(FailureOf(device.auth().SignInAnonymouslyAsync()), ErrorCode::DataLoss);
  EXPECT_EQ(FailureOf(device.database().Collection("locaDiffs").Document("en").GetAsync()),
            ErrorCode::DataLoss);
  EXPECT_EQ(FailureOf(device.functions().Call(std::string(Functions::TIMESTAMP), Value::object())),
            std::nullopt)
      << "the clock needs no database";
  EXPECT_EQ(FailureOf(device.remoteConfig().FetchAsync(std::chrono::seconds(0))), ErrorCode::DataLoss);

  std::optional<ErrorCode> stopped;
  auto listening =
      device.database()
          .Collection("locaDiffs")
          .Listen([](const QuerySnapshot&) {}, [&](const CloudException& error) { stopped = error.code(); });
  Step(2);
  EXPECT_EQ(stopped, ErrorCode::DataLoss);

  // Analytics and crash reports have nowhere to go: one warning, no error, no exception.
  ClearLogs();
  Backend::SetDefault(&device);
  Analytics::LogEvent("level_up");
  Analytics::LogEvent("level_up");
  EXPECT_TRUE(loggedErrors().empty());
  EXPECT_EQ(device.RecentEvents().size(), 2u);
}

TEST_F(DatabaseTroubleTest, AWriteLockHeldByAnotherInstanceGivesBusyUntilItIsReleased) {
  LocalBackend::Options options;
  options.busyTimeout = std::chrono::milliseconds(0);
  auto& device = Device("phone", options);
  SignInAnonymously(device);
  auto note = device.database().Collection("notes").Document("n");

  {
    SqliteConnection other(DatabaseFile(), std::chrono::milliseconds(0));
    SqliteTransaction holding(other);
    EXPECT_EQ(FailureOf(note.SetAsync(Value{{"v", 1}})), ErrorCode::Busy);
  }
  Await(note.SetAsync(Value{{"v", 1}}));
  EXPECT_EQ(Await(note.GetAsync()).data()["v"], 1);
}

TEST_F(DatabaseTroubleTest, AFileThatCannotBeMadeIsUnavailableAndTriedAgainLater) {
  const auto blocker = dataDir() / "blocker";
  std::ofstream(blocker) << "a file where the folder should be";
  LocalBackend::Options options;
  options.databaseFile = blocker / "cloud.sqlite";
  auto& device = Device("phone", options);
  EXPECT_EQ(FailureOf(device.auth().SignInAnonymouslyAsync()), ErrorCode::Unavailable);

  std::filesystem::remove(blocker);
  EXPECT_NE(SignInAnonymously(device), nullptr);
}

}  // namespace
}  // namespace platform::cloud
