/*
 * Puts the cloud database, its folder, its seed or the device's document cache into a bad state
 * and checks what the game gets to see. Failures must arrive as error codes through tasks or
 * listener callbacks, and as a bounded number of log entries. The bad file is put in place before
 * the device is made, because the backend meets it when it first opens the file. Some tests run
 * each state twice, once opened by the first call and once ahead on a worker, and expect the same
 * outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/cloud/analytics.h"
#include "platform/cloud/client_store.h"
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
  // The bytes are no SQLite header, so the file exists but cannot be read as a database. The
  // temporary stream closes at the end of the statement, which puts the bytes on disk before the
  // device looks.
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
  // A listener has no task to carry a failure, so the error comes through the second callback
  // within the two frames stepped below.
  auto listening =
      device.database()
          .Collection("locaDiffs")
          .Listen([](const QuerySnapshot&) {}, [&](const CloudException& error) { stopped = error.code(); });
  Step(2);
  EXPECT_EQ(stopped, ErrorCode::DataLoss);

  // Analytics and crash reports have nowhere to go: one warning, no error, no exception.
  ClearLogs();
  // LogEvent is static and names no device, so it reaches this one only once it is the default
  // backend.
  Backend::SetDefault(&device);
  Analytics::LogEvent("level_up");
  Analytics::LogEvent("level_up");
  EXPECT_TRUE(loggedErrors().empty());
  // Both events stay readable on the device although the database takes neither.
  EXPECT_EQ(device.RecentEvents().size(), 2u);
}

TEST_F(DatabaseTroubleTest, AWriteLockHeldByAnotherInstanceGivesBusyUntilItIsReleased) {
  LocalBackend::Options options;
  // With no waiting time the blocked write fails at once. The lock is held by this same test, so a
  // longer wait could not end in success.
  options.busyTimeout = std::chrono::milliseconds(0);
  auto& device = Device("phone", options);
  // Signing in adds a user to the database, so it has to happen before the lock is taken.
  SignInAnonymously(device);
  auto note = device.database().Collection("notes").Document("n");

  {
    SqliteConnection other(DatabaseFile(), std::chrono::milliseconds(0));
    // Locals go in reverse order, so the transaction ends before its connection closes, and the
    // lock is gone when the block is left.
    SqliteTransaction holding(other);
    EXPECT_EQ(FailureOf(note.SetAsync(Value{{"v", 1}})), ErrorCode::Busy);
  }
  Await(note.SetAsync(Value{{"v", 1}}));
  EXPECT_EQ(Await(note.GetAsync()).data()["v"], 1);
}

TEST_F(DatabaseTroubleTest, AFileThatCannotBeMadeIsUnavailableAndTriedAgainLater) {
  // A plain file stands where the database's parent folder would have to be, so neither the folder
  // nor the database can be made.
  const auto blocker = dataDir() / "blocker";
  std::ofstream(blocker) << "a file where the folder should be";
  LocalBackend::Options options;
  options.databaseFile = blocker / "cloud.sqlite";
  auto& device = Device("phone", options);
  EXPECT_EQ(FailureOf(device.auth().SignInAnonymouslyAsync()), ErrorCode::Unavailable);

  // The same device succeeds now, so a failed opening is not remembered. A damaged file differs:
  // it keeps the cloud off until the next start.
  std::filesystem::remove(blocker);
  EXPECT_NE(SignInAnonymously(device), nullptr);
}

TEST_F(DatabaseTroubleTest, ADatabaseOpenedAheadOnAWorkerGivesTheFirstCallWhatOpeningItThereWouldHave) {
  struct Case {
    std::string name;
    // Given the database file and the seed file of the run.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& seed)> prepare;
    // No value means that the first sign-in succeeds.
    std::optional<ErrorCode> firstCall;
    std::string loggedError;  // logged once, on the thread that runs the frames
    // Mends what failed; a second sign-in then succeeds.
    std::function<void(const std::filesystem::path& file)> mend;
  };
  const std::vector<Case> cases = {
      {"a new file", [](const auto&, const auto&) {}, std::nullopt, "", nullptr},
      {"a damaged file",
       [](const auto& file, const auto&) {
         std::ofstream(file, std::ios::binary) << std::string(8192, '\x5a');
       },
       ErrorCode::DataLoss, "is damaged; the cloud stays off until the next start", nullptr},
      {"a file that cannot be made",
       [](const auto& file, const auto&) {
         // The test has already made this folder, so it must go before a file can take its name.
         std::filesystem::remove_all(file.parent_path());
         std::ofstream(file.parent_path()) << "a file where the folder should be";
       },
       ErrorCode::Unavailable, "", [](const auto& file) { std::filesystem::remove(file.parent_path()); }},
      {"a new file with a seed that is not an object",
       [](const auto&, const auto& seed) { std::ofstream(seed) << "[1, 2]"; }, std::nullopt,
       "is not a JSON object; the cloud database starts without remote values", nullptr},
  };
  int run = 0;
  for (const Case& c : cases) {
    for (bool ahead : {false, true}) {
      SCOPED_TRACE(c.name + (ahead ? ", opened ahead" : ", opened at the first call"));
      // The counter gives each run its own folder, so a database or seed from one run cannot
      // affect the next. It is raised here, so folder run0 goes with device1.
      const auto folder = dataDir() / ("run" + std::to_string(run++));
      LocalBackend::Options options;
      options.databaseFile = folder / "server" / "cloud.sqlite";
      options.seedFile = folder / "seed.json";
      std::filesystem::create_directories(options.databaseFile.parent_path());
      c.prepare(options.databaseFile, options.seedFile);
      // Cleared after the bad state is prepared and before the device exists, so the counts below
      // cover this opening only.
      ClearLogs();
      auto& device = Device("device" + std::to_string(run), options);
      // The opening is not waited for. The sign-in follows at once and must give the same result
      // whether or not the worker has finished.
      if (ahead) device.OpenServerInBackground();

      EXPECT_EQ(FailureOf(device.auth().SignInAnonymouslyAsync()), c.firstCall);
      const auto errors = loggedErrors();
      if (c.loggedError.empty()) {
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
      } else {
        // Exactly one match rules out both an error lost on the worker and one logged again by the
        // first call.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& error) {
                                  return error.find(c.loggedError) != std::string::npos;
                                }),
                  1);
      }
      if (c.mend) {
        c.mend(options.databaseFile);
        EXPECT_NE(SignInAnonymously(device), nullptr) << "a failed opening is tried again";
      }
      Close(device);
    }
  }
}

TEST_F(DatabaseTroubleTest, ADamagedDocumentCacheIsMadeAnewAndServesOfflineReadsInTheSameRun) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "opened ahead on a worker" : "opened at the first use");
    const std::string name = ahead ? "tablet" : "phone";
    std::filesystem::create_directories(ClientFolder(name));
    // Only the device's cache is damaged. The server database is sound, so the sign-in and the
    // writes below go through.
    std::ofstream(ClientFolder(name) / ClientStore::CACHE_FILE, std::ios::binary)
        << std::string(8192, '\x5a');
    ClearLogs();
    auto& device = Device(name);
    if (ahead) device.OpenServerInBackground();
    SignInAnonymously(device);
    auto note = device.database().Collection("notes").Document("n");

    Await(note.SetAsync(Value{{"v", 1}}));
    EXPECT_EQ(
        std::count_if(logs().begin(), logs().end(),
                      [](const auto& entry) {
                        return entry.message.find("The cloud document cache is damaged and is made anew") !=
                               std::string::npos;
                      }),
        1);
    // The first write may be what remakes the cache. Reading 2 offline, not 1, shows that the new
    // cache goes on taking writes.
    Await(note.SetAsync(Value{{"v", 2}}));
    device.SetOffline(true);
    EXPECT_EQ(Await(note.GetAsync()).data()["v"], 2) << "the remade cache keeps what this device wrote";
    EXPECT_TRUE(loggedErrors().empty());
  }
}

}  // namespace
}  // namespace platform::cloud
