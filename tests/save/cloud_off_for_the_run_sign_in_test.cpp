/*
 * Checks that a start on damaged sign-in files or a damaged database leaves the player signed out
 * and does not create a new user. Each case signs a user in, damages one thing on disk, and then
 * opens a second backend on the same device folder as the next start of the game. The users are
 * counted directly in the database before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/client_store.h"
#include "platform/cloud/sqlite_connection.h"
#include "tests/save/firebase_fixture.h"

namespace hollin {
namespace {

using platform::cloud::ClientStore;

class CloudOffForTheRunTest : public testing::FirebaseFixture {
 protected:
  std::filesystem::path DatabaseFile() const { return dataDir() / "server" / "cloud.sqlite"; }
  std::filesystem::path ClientFile(std::string_view name) const { return dataDir() / "device" / name; }

  int64_t UserCount() const {
    // A connection of its own reads what is stored, whatever a backend holds in memory. The zero
    // timeout means it does not wait for a lock.
    platform::cloud::SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
    auto count = connection.Prepare("SELECT count(*) FROM users");
    return count.Step() ? count.ColumnInt(0) : -1;
  }

  // The head of the crash reports' root page overwritten: a page no sign-in reads.
  void DamageAPage() const {
    int64_t page = 0;
    {
      // The inner block closes this connection before the file is written to directly.
      platform::cloud::SqliteConnection connection(DatabaseFile(), std::chrono::milliseconds(0));
      // The earlier run's backend is still open: its pages are moved from the log into the file first.
      connection.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
      auto root = connection.Prepare("SELECT rootpage FROM sqlite_schema WHERE name = 'crash_reports'");
      ASSERT_TRUE(root.Step());
      page = root.ColumnInt(0);
    }
    std::fstream file(DatabaseFile(), std::ios::binary | std::ios::in | std::ios::out);
    // Pages are numbered from 1, so page 5 would begin at (5 - 1) * 4096 = 16384.
    file.seekp((page - 1) * 4096);
    // Sixteen bytes cover the page's b-tree header, and 0xff is no valid page type, so SQLite
    // finds the damage when it reads the page.
    file << std::string(16, '\xff');
  }
};

TEST_F(CloudOffForTheRunTest, TheBootSignInMakesNoUserOverSignInFilesOrADatabaseItCannotUse) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"the device key is a directory",
       [this] {
         // A directory under the key's name exists but cannot be read as a file, which differs
         // from a missing key that may simply be made anew.
         std::filesystem::remove(ClientFile(ClientStore::DEVICE_KEY_FILE));
         std::filesystem::create_directory(ClientFile(ClientStore::DEVICE_KEY_FILE));
       },
       "cloudDevice.key cannot be read"},
      {"the credentials are cut short",
       [this] { std::filesystem::resize_file(ClientFile(ClientStore::CREDENTIALS_FILE), 5); },
       "firebaseCredentials.json is damaged"},
      {"a page of the database is damaged", [this] { DamageAPage(); }, "cloud.sqlite is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Services::Clear();
    // The case before left its own backend as the default, so the fixture's is put back first.
    platform::cloud::Backend::SetDefault(backend);
    std::filesystem::remove_all(dataDir() / "device");
    backend->auth().SignOut();
    SignInAnonymously(*backend);
    // The server's database is kept between cases and gains users, so the count is taken anew in
    // each one.
    const int64_t users = UserCount();
    c.damage();
    // The sign-in and the damage may log too; the single error expected below must come from the
    // next start.
    ClearLogs();

    // The next start of the game on the same files.
    platform::cloud::LocalBackend& next = Device("device");
    platform::cloud::Backend::SetDefault(&next);
    StartService<SignalBusService>();
    FirebaseService& service = StartService<FirebaseService>();
    EXPECT_FALSE(Await(service.EnsureSignedIn()));
    EXPECT_EQ(service.GetUserId(), std::nullopt);
    EXPECT_EQ(UserCount(), users) << "no new user in place of the one the files hold";
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(loggedErrors().size(), 1u) << "the backend's one error; the gate adds none";
  }
}

}  // namespace
}  // namespace hollin
